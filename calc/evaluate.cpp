// Evaluation walks the tree; a guarded operation that fails adds its code to
// the error sum, yields its substitute, and the walk goes on.

#include "calc/constants.h"
#include "calc/dialect_rules.h"
#include "calc/evaluator.h"

#include <cmath>
#include <limits>

namespace kx {

namespace {

// Stands for a missing constant, operand or function. It adds no fault itself, but
// Evaluation::succeeded refuses a NaN that reaches the root.
constexpr long double nan_value = std::numeric_limits<long double>::quiet_NaN();

// SEC, COSEC and the hyperbolic quotients keep a denominator this close to 0
// off it, with no failure.
constexpr long double denominator_limit = 1e-10L;

// Keeps the sign of d: -1e-12 becomes -1e-10, while 0 counts as positive and becomes 1e-10. NaN
// fails both tests and comes back unchanged.
long double clamped_denominator(long double d) {
    if (d >= -denominator_limit && d < 0)
        return -denominator_limit;
    if (d >= 0 && d <= denominator_limit)
        return denominator_limit;
    return d;
}

bool is_whole(long double v) {
    return v == std::trunc(v);
}
// Works on the floating value, so exponents too large for an integer type are fine; the absolute
// value makes -3 odd as well.
bool is_odd(long double whole) {
    return std::fmod(std::fabs(whole), 2.0L) == 1;
}

// One object serves one evaluation, as the error sum is never reset. The recursion goes as deep as
// the tree.
class Evaluator {
  public:
    Evaluator(const DialectRules& rules, long double x, bool radians)
        : rules_(rules), x_(x), radians_(radians) {}

    // A fault does not stop the walk: LN(0)+SQRT(-1) goes on with -1e12 and 0 and ends with the
    // sum 8 + 9 = 17. A sum cannot be taken apart again, since 5 + 7 is also the code 12.
    long double value_of(const ExprNode& node) {
        switch (node.kind) {
        case NodeKind::constant:
            return node.value.value_or(nan_value);
        case NodeKind::variable:
            return x_;
        case NodeKind::negate:
            return -operand(node.left);
        case NodeKind::add:
            return operand(node.left) + operand(node.right);
        case NodeKind::subtract:
            return operand(node.left) - operand(node.right);
        case NodeKind::multiply:
            return operand(node.left) * operand(node.right);
        case NodeKind::divide:
            return guarded(operand(node.left) / operand(node.right), fault_code::division, 1);
        case NodeKind::power: {
            // Both operands are evaluated before power picks its case, so 0^LN(0) gives 0 but
            // still counts fault 8.
            const long double base = operand(node.left);
            return power(base, operand(node.right));
        }
        // Each kind without a case above is taken for a function of the left operand; one that
        // function() does not know either gives NaN.
        default:
            return function(node.kind, operand(node.left));
        }
    }

    std::int32_t error_sum() const { return error_sum_; }

  private:
    long double operand(const std::unique_ptr<ExprNode>& node) {
        return node ? value_of(*node) : nan_value;
    }

    void add_fault(int code) { error_sum_ += code; }
    long double fail(int code, long double substitute) {
        add_fault(code);
        return substitute;
    }

    // A result that is not finite is an arithmetic fault (division by zero,
    // overflow, invalid operation).
    long double guarded(long double result, int code, long double substitute) {
        return std::isfinite(result) ? result : fail(code, substitute);
    }

    // The order of the cases settles the special values: 0^0 is 1, and 0 to any other power is 0,
    // even a negative one, without a fault. The early returns also keep log(0) out of the formulas
    // below.
    long double power(long double base, long double exponent) {
        if (exponent == 0)
            return 1;
        if (base == 0)
            return 0;
        if (exponent == 1)
            return base;
        // Whole exponents work on |base| and put the sign back afterwards, so negative bases are
        // allowed: (-2)^3 takes 8 and negates it, as 3 is odd, and (-2)^-2 gives 1/4.
        if (is_whole(exponent)) {
            const long double magnitude = std::exp(std::fabs(exponent) * std::log(std::fabs(base)));
            // Tested before the reciprocal is formed, since 1 / infinity is a finite 0 and would
            // pass guarded(): 10^-5000 is a fault, not 0.
            if (!std::isfinite(magnitude))
                return fail(fault_code::function, 1);
            const long double result =
                guarded(exponent > 0 ? magnitude : 1 / magnitude, fault_code::function, 1);
            return base < 0 && is_odd(exponent) ? -result : result;
        }
        // A fractional power of a negative base fails, so (-8)^0.5 goes on with 1. The negated
        // test catches NaN too.
        if (!(base > 0))
            return fail(fault_code::function, 1);
        return guarded(std::exp(exponent * std::log(base)), fault_code::function, 1);
    }

    // Trigonometric functions convert their argument on the way in, arc functions their result on
    // the way out; the hyperbolic functions use neither.
    long double to_radians(long double v) const { return radians_ ? v : v / 180 * pi; }
    long double from_radians(long double r) const { return radians_ ? r : r / pi * 180; }

    // In radians; |v| > 1 fails and goes on with 1.
    long double arc_sine(long double v) {
        // The substitute is 1 for both sides, so ARCSIN(-2) goes on as 90 degrees, not -90.
        if (std::fabs(v) > 1) {
            add_fault(fault_code::arc_range);
            v = 1;
        }
        // At the ends of the range the root below is 0, so the quotient is avoided.
        if (v == 1 || v == -1)
            return v * pi / 2;
        // Sine over cosine is the tangent: for 0.5 it is 0.5 / sqrt(0.75) = 0.577, whose arc
        // tangent is 30 degrees.
        return std::atan(v / std::sqrt(1 - v * v));
    }

    // base_log is the natural logarithm of the base, 1 for LN: LOG(100) is 4.605 / 2.303 = 2.
    long double logarithm(long double v, long double base_log) {
        return v <= 0 ? fail(fault_code::logarithm, -1e12L) : std::log(v) / base_log;
    }

    long double square_root(long double v) {
        return v < 0 ? fail(fault_code::square_root, 0) : std::sqrt(v);
    }

    // Fractions are dropped, so FAK(4.7) is 4! = 24, and 0 and 1 skip the loop and give 1. The
    // negated test also refuses NaN, which must not reach the cast to int.
    long double factorial(long double v) {
        if (!(v >= 0) || v > 200)
            return fail(fault_code::function, 1);
        long double product = 1;
        for (int i = 2; i <= static_cast<int>(v); ++i)
            product *= i;
        return product;
    }

    long double hyperbolic(NodeKind kind, long double v) {
        const long double up = std::exp(v);
        const long double down = std::exp(-v);
        // Both exponentials must be finite, whichever function is wanted: HYPTAN(12000) fails
        // although its value would be close to 1.
        if (!std::isfinite(up) || !std::isfinite(down))
            return fail(fault_code::function, 1);
        const long double sum = up + down;
        const long double difference = up - down;
        // This decides HYPCOT(0): clamped it is 2 / 1e-10 = 2e10 without a fault, unclamped the
        // division gives infinity and guarded() reports code 12. The sum in HYPTAN is about 2 or
        // more, far from the limit.
        auto denominator = [this](long double d) {
            return rules_.clamp_hyperbolic_tan_cot ? clamped_denominator(d) : d;
        };
        long double result = 0;
        switch (kind) {
        case NodeKind::hypsin:
            result = difference / 2;
            break;
        case NodeKind::hypcos:
            result = sum / 2;
            break;
        case NodeKind::hyptan:
            result = difference / denominator(sum);
            break;
        case NodeKind::hypcot:
            result = sum / denominator(difference);
            break;
        case NodeKind::hypsec:
            result = 2 / clamped_denominator(sum);
            break;
        default: // hypcosec
            result = 2 / clamped_denominator(difference);
            break;
        }
        return guarded(result, fault_code::function, 1);
    }

    long double tangent(long double radians) {
        const long double c = std::cos(radians);
        const long double s = std::sin(radians);
        if (!rules_.tangent_pole_guard)
            return guarded(s / c, fault_code::tangent_pole, 1);
        return std::fabs(c) < 1e-6L ? fail(fault_code::tangent_pole, 1) : s / c;
    }

    // SEC and COSEC: 1/c, or +-1e10 with no failure when |c| <= 1e-10.
    long double reciprocal(long double c) {
        if (c >= -denominator_limit && c <= denominator_limit)
            return c < 0 ? -1e10L : 1e10L;
        // Beyond the limit 1/c is finite, so the guard catches a NaN, which failed the comparisons
        // above.
        return guarded(1 / c, fault_code::function, 1);
    }

    long double function(NodeKind kind, long double v) {
        switch (kind) {
        case NodeKind::sin:
            return std::sin(to_radians(v));
        case NodeKind::cos:
            return std::cos(to_radians(v));
        case NodeKind::tan:
            return tangent(to_radians(v));
        case NodeKind::cot: {
            const long double r = to_radians(v);
            // There is no pole limit here: COT(0) divides by 0 and fails with code 5, but in
            // degrees COT(180) gives a huge value, as the sine of the rounded pi is not exactly 0.
            return guarded(std::cos(r) / std::sin(r), fault_code::division, 1);
        }
        case NodeKind::sec:
            return reciprocal(std::cos(to_radians(v)));
        case NodeKind::cosec:
            return reciprocal(std::sin(to_radians(v)));
        case NodeKind::arcsin:
            return from_radians(arc_sine(v));
        case NodeKind::arccos:
            return from_radians(pi / 2 - arc_sine(v));
        case NodeKind::arctan:
            return from_radians(std::atan(v));
        case NodeKind::arccot:
            // Arc cotangent of 0 fails; the value is then that of the formula, 90 degrees.
            if (v == 0)
                add_fault(fault_code::arc_range);
            // Results lie between 0 and 180 degrees: ARCCOT(-1) is 90 + 45 = 135.
            return from_radians(pi / 2 - std::atan(v));
        case NodeKind::hypsin:
        case NodeKind::hypcos:
        case NodeKind::hyptan:
        case NodeKind::hypcot:
        case NodeKind::hypsec:
        case NodeKind::hypcosec:
            return hyperbolic(kind, v);
        case NodeKind::exp:
            return guarded(std::exp(v), fault_code::function, 1);
        case NodeKind::ln:
            return logarithm(v, 1);
        case NodeKind::log:
        case NodeKind::lg:
            return logarithm(v, std::log(10.0L));
        case NodeKind::sqrt:
        case NodeKind::wurz:
        case NodeKind::wurzel:
            return square_root(v);
        case NodeKind::abs:
        case NodeKind::betrag:
            return std::fabs(v);
        case NodeKind::sgn:
            // NaN is passed on, as both comparisons would be false and turn it into 0.
            return std::isnan(v) ? v : (v > 0) - (v < 0);
        case NodeKind::gauss:
            // Rounds down while FRAC cuts towards 0: GAUSS(-2.5) is -3 and FRAC(-2.5) is -0.5, so
            // the two do not add up to a negative argument.
            return std::floor(v);
        case NodeKind::frac:
            return v - std::trunc(v);
        case NodeKind::fak:
            return factorial(v);
        default:
            return nan_value;
        }
    }

    const DialectRules& rules_;
    const long double x_;
    const bool radians_;
    std::int32_t error_sum_ = 0;
};

} // namespace

Evaluation evaluate_tree(const ExprTree& tree, long double x, bool angle_in_radians) {
    // The error sum is 0 here, yet succeeded() is false because NaN is not finite.
    if (!tree.root)
        return {std::numeric_limits<long double>::quiet_NaN(), 0};
    Evaluator evaluator(rules_of(tree.dialect), x, angle_in_radians);
    // The walk must be finished before the error sum is read.
    const long double value = evaluator.value_of(*tree.root);
    return {value, evaluator.error_sum()};
}

} // namespace kx
