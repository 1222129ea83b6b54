/*
 * Makes the warning and the question prompt from one class, PromptWindow; the two differ only in
 * the PromptKind passed with the context's definition and parent.
 */
#include "workbench/ui/prompt_factories.h"

#include "workbench/ui/prompt_window.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

ToolWindow* make_warning_prompt(const WindowContext& context) {
    return new PromptWindow(context.definition, PromptKind::Warning, context.parent);
}

ToolWindow* make_question_prompt(const WindowContext& context) {
    return new PromptWindow(context.definition, PromptKind::Question, context.parent);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
