/*
 * Runs the two pattern samples: products made through a list of creators, and three strategies
 * called through a context.
 */
#include "framework/kit/patterns/ConsoleSamples.h"

#include <istream>
#include <ostream>

namespace Brask {

void MainApp::Run(std::ostream& out, std::istream& in) {
    ConcreteCreatorA a;
    ConcreteCreatorB b;
    Creator* creators[] = {&a, &b};
    // The product is a temporary that lives until the end of the statement, so its name is written
    // before it is destroyed.
    for (Creator* c : creators) out << "Created " << c->FactoryMethod()->ClassName() << "\n";
    in.get();
}

void Strategy::ConcreteStrategyA::AlgorithmInterface(std::ostream& out) {
    out << "ConcreteStrategyA.AlgorithmInterface()\n";
}
void Strategy::ConcreteStrategyB::AlgorithmInterface(std::ostream& out) {
    out << "ConcreteStrategyB.AlgorithmInterface()\n";
}
void Strategy::ConcreteStrategyC::AlgorithmInterface(std::ostream& out) {
    out << "ConcreteStrategyC.AlgorithmInterface()\n";
}

void Strategy::MainApp::Main(std::ostream& out) {
    // Each context is a temporary that owns its strategy; both are destroyed at the end of the
    // statement.
    Context(std::make_unique<ConcreteStrategyA>()).ContextInterface(out);
    Context(std::make_unique<ConcreteStrategyB>()).ContextInterface(out);
    Context(std::make_unique<ConcreteStrategyC>()).ContextInterface(out);
}

}  // namespace Brask
