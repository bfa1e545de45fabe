// How GoogleTest shows a QString in a failure message: in quotes, as UTF-8
// (found by argument-dependent lookup beside QString).
#pragma once

#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
