/*
 * Declares two small pattern samples. In the first, callers hold a Creator and receive a Product
 * without naming the concrete class; in the second, a Context forwards its call to whichever
 * Strategy it was given. Objects are handed over through unique_ptr in both, so ownership passes
 * to the receiver.
 */
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace Brask {

// Factory method.
class Product {
public:
    // Virtual because products are destroyed through a unique_ptr to this base.
    virtual ~Product() = default;
    virtual std::string ClassName() const = 0;
};
class ConcreteProductA : public Product {
public:
    std::string ClassName() const override { return "ConcreteProductA"; }
};
class ConcreteProductB : public Product {
public:
    std::string ClassName() const override { return "ConcreteProductB"; }
};

class Creator {
public:
    virtual ~Creator() = default;
    virtual std::unique_ptr<Product> FactoryMethod() = 0;
};
class ConcreteCreatorA : public Creator {
public:
    std::unique_ptr<Product> FactoryMethod() override {
        return std::make_unique<ConcreteProductA>();
    }
};
class ConcreteCreatorB : public Creator {
public:
    std::unique_ptr<Product> FactoryMethod() override {
        return std::make_unique<ConcreteProductB>();
    }
};

class MainApp {
public:
    // "Created {0}" per creator, then one character read from the input.
    static void Run(std::ostream& out, std::istream& in);
};

// Strategy.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual void AlgorithmInterface(std::ostream& out) = 0;

    // Declared here and defined after the class, since a class can't derive from Strategy until
    // Strategy is complete.
    class ConcreteStrategyA;
    class ConcreteStrategyB;
    class ConcreteStrategyC;

    class Context {
    public:
        // Takes ownership. The strategy must not be null, as ContextInterface dereferences it
        // without a test.
        explicit Context(std::unique_ptr<Strategy> strategy) : _strategy(std::move(strategy)) {}
        void ContextInterface(std::ostream& out) { _strategy->AlgorithmInterface(out); }

    private:
        std::unique_ptr<Strategy> _strategy;
    };

    // Inside Strategy this name hides the namespace-level MainApp; the two are unrelated.
    class MainApp {
    public:
        static void Main(std::ostream& out);
    };
};

class Strategy::ConcreteStrategyA : public Strategy {
public:
    void AlgorithmInterface(std::ostream& out) override;
};
class Strategy::ConcreteStrategyB : public Strategy {
public:
    void AlgorithmInterface(std::ostream& out) override;
};
class Strategy::ConcreteStrategyC : public Strategy {
public:
    void AlgorithmInterface(std::ostream& out) override;
};

}  // namespace Brask
