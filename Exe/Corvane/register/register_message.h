#pragma once
/// The one box text of a register error: machine name, line break, message, " ( token ) ",
/// line break, "Line n". The texts come from the register's string table.

#include <QString>

#include "register/register_error.h"

/// The message alone: "Register error (area)\nreason", or the whole message, "%1" replaced by
/// the error's argument.
QString RegisterErrorText(const RegisterError& error);
/// The full box text for a machine.
QString RegisterErrorMessage(const QString& machineName, const RegisterError& error);
