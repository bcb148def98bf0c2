#pragma once
/// What a message-box style means: its buttons in order and the answer of its default button.
/// Shared by the Qt prompts and the scripted prompts, so both agree on the default answer.

#include "Platform/Prompts.h"

#include <span>

/// The buttons of a style, left to right; an unknown button code gives OK alone.
std::span<const Answer> BoxButtons(int style);
/// The answer of the default button (first, second or third, clamped to the buttons there are).
Answer DefaultAnswer(int style);
/// The answer that Escape or closing the box gives: Cancel when present, else the only button,
/// else no answer (the box then cannot be dismissed without choosing).
bool EscapeAnswer(int style, Answer* answer);
