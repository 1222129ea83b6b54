#pragma once
// The codes of the prompts (TForm91, TForm92): which buttons they show, which
// one is stressed and what the user answered.

namespace kx {

// The button set: OK alone, yes and no, yes, no and cancel.
enum class PromptButtons { Ok = 1, YesNo = 2, YesNoCancel = 3 };
// Which button is stressed and taken by Enter; any other value stresses none
// and Enter means no.
enum class PromptEmphasis { Yes = 1, No = 2 };
// The answers, with the values of the Windows message-box results.
enum class PromptAnswer { Cancel = 2, Yes = 6, No = 7 };

} // namespace kx
