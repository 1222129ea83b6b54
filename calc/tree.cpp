/*
 * Removes needless negations from an expression tree in place, by moving operands between the
 * owning pointers.
 */
#include "calc/evaluator.h"

namespace kx {

namespace {

bool is_negation(const std::unique_ptr<ExprNode>& node) {
    return node && node->kind == NodeKind::negate;
}

// The operand of a negation node, which the node gives up.
std::unique_ptr<ExprNode> take_operand(std::unique_ptr<ExprNode>& negation) {
    return std::move(negation->left);
}

} // namespace

void simplify_tree(std::unique_ptr<ExprNode>& node) {
    if (!node)
        return;
    // Operands come first, so a chain of three negations shrinks to one: the inner pair is gone
    // when the outer node is looked at.
    simplify_tree(node->left);
    simplify_tree(node->right);

    if (node->kind == NodeKind::negate && is_negation(node->left)) {
        // The operand is moved out before the assignment destroys both negation nodes.
        node = take_operand(node->left);
    } else if (node->kind == NodeKind::add && is_negation(node->right)) {
        node->kind = NodeKind::subtract;
        node->right = take_operand(node->right);
    } else if (node->kind == NodeKind::subtract && is_negation(node->right)) {
        node->kind = NodeKind::add;
        node->right = take_operand(node->right);
    } else if (node->kind == NodeKind::add && is_negation(node->left)) {
        node->kind = NodeKind::subtract;
        // Turns -a + b into b - a; a is held here while b takes its place on the left.
        std::unique_ptr<ExprNode> a = take_operand(node->left);
        node->left = std::move(node->right);
        node->right = std::move(a);
    }
}

void release_tree(ExprTree& tree) {
    tree.root.reset();
}

} // namespace kx
