#pragma once

#include <QString>

#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// The texts of the `tavigo` command line, each an English/Turkish pair resolved in `language`.
namespace clienttext {

QString help(QuorLanguage language);
// "Tavigo v0.1.0 (1)", the same in every language.
QString version();

// Usage errors; each ends with a pointer to the help.
QString unknownArgument(const QString& argument, QuorLanguage language);
QString missingValue(const QString& option, QuorLanguage language);
QString notACount(const QString& option, const QString& value, QuorLanguage language);
QString notYesOrNo(const QString& value, QuorLanguage language);
QString oneSpanOnly(QuorLanguage language);
QString extendNeedsSpan(QuorLanguage language);
QString whilePidTakesNoSpan(QuorLanguage language);
QString notAProcessID(const QString& value, QuorLanguage language);
QString formatNeedsFollow(QuorLanguage language);
QString jsonOrFormat(QuorLanguage language);
QString notAFormat(const QString& value, QuorLanguage language);
QString runNeedsCommand(QuorLanguage language);

// Refusals.
QString startBelowAMinute(QuorLanguage language);
QString extendBelowAMinute(QuorLanguage language);
QString commandRefused(QuorLanguage language);
QString processNotRunning(int processID, QuorLanguage language);
QString processNotFollowed(int processID, QuorLanguage language);

// `tavigo run`: the command could not start (exit 127 when it is not found, else 126), or it runs
// without the computer being kept awake.
QString commandNotFound(const QString& program, QuorLanguage language);
QString commandNotStarted(const QString& program, const QString& error, QuorLanguage language);
QString runsWithoutKeepingAwake(const QString& error, QuorLanguage language);

// Talking to the running instance.
QString noSessionBus(QuorLanguage language);
QString notRunning(QuorLanguage language);
QString noAnswer(const QString& error, QuorLanguage language);
QString nothingRunning(QuorLanguage language);
QString instanceWentAway(QuorLanguage language);

// A second launch.
QString handOverFailed(const QString& error, QuorLanguage language);
QString alreadyRunningWithoutSessionBus(QuorLanguage language);

}  // namespace clienttext

}  // namespace tavigo
