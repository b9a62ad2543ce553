/*
 * Turns the store enumerations into their names and reads a product type back from its name; the
 * names are string literals, so callers may keep the pointers and must not free them.
 */
#include "platform/services/PurchaseClient.h"

namespace platform {

const char* ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            return "Subscription";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer; with no
    // default label above, compilers can warn when a new enumerator lacks a case.
    return "Consumable";
}

bool ParseProductType(std::string_view text, ProductType& out) {
    // Matching against ToString keeps both directions on one spelling, but a new product type must
    // also be added to this list to be parsed.
    for (ProductType type :
         {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        // Compares the whole text, case included: "Subscription" matches, "subscription" and "" do
        // not.
        if (text == ToString(type)) {
            out = type;
            return true;
        }
    }
    // `out` keeps the caller's value here.
    return false;
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // An out-of-range reason reads the same as a real Unknown.
    return "Unknown";
}

}  // namespace platform
