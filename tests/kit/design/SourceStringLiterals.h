#pragma once

#include <QString>
#include <QStringList>

namespace tavigo::testing {

// The contents of every ordinary string literal of a C++ source text (raw ones are skipped), in
// order, escapes left as written.
// Comments and character literals are skipped, so a name quoted in a comment is not a use.
QStringList stringLiteralsOf(const QString& source);

}  // namespace tavigo::testing
