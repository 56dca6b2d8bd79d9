#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// A 24-bit Windows bitmap one pixel high with one pixel a module ('1' black, else white); the
/// row is padded with 1 to 4 zero bytes, as the label pages have always been given it.
QByteArray BitmapaBmp(QByteArrayView moduly);
