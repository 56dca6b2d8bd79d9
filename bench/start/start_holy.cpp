// B6, the reference: a bare browser window showing an empty page, then the process ends.

#include <QApplication>
#include <QWebEngineView>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    QWebEngineView pohled;
    QObject::connect(&pohled, &QWebEngineView::loadFinished, &aplikace,
                     [] { QCoreApplication::exit(0); });
    pohled.resize(1000, 720);
    pohled.show();
    pohled.setHtml(QStringLiteral("<title>Výchozí nic</title>"));
    return aplikace.exec();
}
