#pragma once

#include <QString>

#include <string>

// A help text of plain paragraphs ("\n\n" between them, "\n" a line break) as the rich text a
// What's This popup shows: its blanks stay ordinary blanks, so that the popup wraps its lines
// between words. (Qt's plain-text conversion in its default mode writes every blank as a
// non-breaking space: a paragraph is then one long word, which the popup cuts wherever a line
// is full, "th" on one line and "e" on the next.)
QString whatsThisRichText(const std::string& plainUtf8);
