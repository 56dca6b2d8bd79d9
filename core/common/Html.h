#pragma once

#include <QString>

/// A text from the operator or the database made safe for HTML: "&", "<" and ">" become
/// entities, so it can neither break a page nor add a cell to a register row.
QString HtmlText(const QString& text);

/// HtmlText that also turns "%" into an entity, for texts inserted into a label template, so a
/// name can never bring in a placeholder that a later step would fill.
QString HtmlDoSablony(const QString& text);
