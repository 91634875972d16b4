// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why writing a file failed, from the errno of the failing call, as the end of a sentence the user
// reads ("… could not be written: no space left on the device"). `folder` names where the file
// goes, for a lack of permission ("the preferences folder"); `fallback` is the file's own error
// text (QFile::errorString()), used for any other cause.
QString writeFailureReason(int error, const QString &folder, const QString &fallback);
