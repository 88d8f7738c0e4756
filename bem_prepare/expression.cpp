// muparser with the variables x, y, nx, ny.
#include "bem_prepare/expression.hpp"

#include <muParser.h>

#include <cmath>
#include <numbers>
#include <string>

namespace bem_prepare {
namespace {

struct Variables {
    double x = 0.0, y = 0.0, nx = 0.0, ny = 0.0;
};

// Parses e into `parser` over `v`; muparser reports syntax errors on the
// first evaluation, so that is done here too.
bool parse(const Expression& e, mu::Parser& parser, Variables& v, std::string& error) {
    try {
        parser.DefineVar("x", &v.x);
        parser.DefineVar("y", &v.y);
        parser.DefineVar("nx", &v.nx);
        parser.DefineVar("ny", &v.ny);
        parser.DefineConst("pi", std::numbers::pi);
        parser.SetExpr(e.text);
        parser.Eval();
    } catch (const mu::Parser::exception_type& failure) {
        error = failure.GetMsg();
        return false;
    }
    return true;
}

}  // namespace

cli::Refusal check_expression(const Expression& e) {
    mu::Parser parser;
    Variables v;
    std::string error;
    if (!parse(e, parser, v, error))
        return cli::refuse(e.line, "the expression \"%s\" of %s does not parse: %s", e.text.c_str(), e.key.c_str(),
                           error.c_str());
    return cli::accepted();
}

cli::Refusal evaluate_expression(const Expression& e, Point at, Point normal, double& value) {
    mu::Parser parser;
    Variables v{at.x, at.y, normal.x, normal.y};
    std::string error;
    if (!parse(e, parser, v, error))
        return cli::refuse(e.line, "the expression \"%s\" of %s does not parse: %s", e.text.c_str(), e.key.c_str(),
                           error.c_str());
    value = parser.Eval();
    if (!std::isfinite(value))
        return cli::refuse(e.line, "the expression \"%s\" of %s is not finite at (%.9g, %.9g): %g", e.text.c_str(),
                           e.key.c_str(), at.x, at.y, value);
    return cli::accepted();
}

}  // namespace bem_prepare
