/*
 * Simulates a store: a purchase goes from open screens to a transaction that is deferred or
 * purchased and later finished, and the steps are appended to a JSON-lines file. DoPurchase opens
 * the screens, Resolve turns the answer into a transaction or a failure, and Report offers a paid
 * transaction to the listener. Replay rebuilds the transactions from the file at construction, and
 * DoInitialize reports those paid but not finished. One non-recursive mutex guards the state, so
 * the steps copy what they need under it and release it before they write records or call the
 * listener.
 */
#include "platform/services/LocalPurchases.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr double kInitializeDelay = 0.5;
constexpr double kScreensDelay = 1.0;

// Formats with a point first and swaps it afterwards: 0.99 with ',' gives "0.99", then "0,99".
std::string Fixed2(double value, char separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    if (separator != '.') std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// A missing key or a value that is not a string gives an empty string, so Replay can read
// incomplete lines without an exception from the JSON library.
std::string Text(const nlohmann::ordered_json& line, const char* key) {
    auto it = line.find(key);
    return it != line.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Yen are rounded to whole units, so 120.4 gives "¥120"; the other currencies keep two decimals,
// and an unlisted code follows the number, as in "0.99 CHF".
std::string LocalPurchases::FormatPrice(double price, const std::string& currency) {
    if (currency == "USD") return "$" + Fixed2(price, '.');
    if (currency == "EUR") return Fixed2(price, ',') + " \u20ac";
    if (currency == "GBP") return "\u00a3" + Fixed2(price, '.');
    if (currency == "JPY") return "\u00a5" + std::to_string(std::llround(price));
    return Fixed2(price, '.') + " " + currency;
}

LocalPurchases::LocalPurchases(std::shared_ptr<ServiceRuntime> runtime, const DeviceStatus& device,
                               const std::filesystem::path& dataDir)
    : runtime_(std::move(runtime)),
      device_(device),
      file_(dataDir.empty() ? dataDir : dataDir / kFileName) {
    // With an empty data directory there is nothing to replay, and the store starts without
    // transactions.
    if (!dataDir.empty()) Replay(dataDir / kFileName);
}

// Applies the lines in file order, so a later line for the same transaction overrides the state
// set by an earlier one. It takes no lock because it runs inside the constructor.
void LocalPurchases::Replay(const std::filesystem::path& path) {
    for (const auto& line : JsonLinesFile::Read(path)) {
        std::string kind = Text(line, "kind"), txId = Text(line, "transaction");
        // Lines such as "started", "cancelled" and "failed" carry no transaction id and change no
        // state here.
        if (txId.empty()) continue;
        if (auto dot = txId.rfind('.'); dot != std::string::npos) {
            int n = std::atoi(txId.c_str() + dot + 1);
            // Keeps new ids clear of the replayed ones: after "local.7" the next number is at
            // least 8. The maximum matters because ids need not appear in ascending order.
            nextTx_ = std::max(nextTx_, n + 1);
        }
        // A "deferred" line followed by a "purchased" line with the same id updates one entry
        // instead of adding a second. A "finished" line for an unknown id is ignored.
        Transaction* tx = FindTx(txId);
        if (kind == "purchased" || kind == "deferred") {
            if (!tx) {
                transactions_.push_back({txId, Text(line, "product")});
                tx = &transactions_.back();
            }
            ParseProductType(Text(line, "type"), tx->type);
            tx->state = kind == "purchased" ? TxState::Purchased : TxState::Deferred;
        } else if (kind == "finished" && tx) {
            tx->finished = true;
        }
    }
}

// ---------------------------------------------------------------------------- initialise

void LocalPurchases::Initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) {
    // The products and callbacks are replaced together under the lock, before the delay starts, so
    // DoInitialize finds both in place. The lambda is mutable because it moves its captures out.
    runtime_->OnMain(
        [this, products = std::move(products), callbacks = std::move(callbacks)]() mutable {
            {
                std::lock_guard lock(mutex_);
                catalog_ = std::move(products);
                callbacks_ = std::move(callbacks);
            }
            runtime_->After(kInitializeDelay, [this] { DoInitialize(); });
        });
}

// Picks the result under the lock, then calls the listener without it, since a listener that calls
// Products or FindProduct would otherwise block on the same mutex.
void LocalPurchases::DoInitialize() {
    std::optional<InitializationFailureReason> failure;
    std::string message;
    StoreCallbacks callbacks;
    std::vector<std::string> redeliver;
    {
        std::lock_guard lock(mutex_);
        callbacks = callbacks_;
        // An empty catalog also gives false here and so ends as NoProductsAvailable.
        bool anyListed = std::any_of(catalog_.begin(), catalog_.end(),
                                     [&](const ProductDefinition& d) { return Listed(d.id); });
        // The first matching reason wins: a failure set through SetInitializeFailure comes before
        // a missing network, and that comes before an empty listing.
        if (initFailure_) {
            failure = initFailure_;
            message = initFailureMessage_;
        } else if (!device_.hasNetwork()) {
            failure = InitializationFailureReason::PurchasingUnavailable;
            message = "The store is not reachable.";
        } else if (!anyListed) {
            failure = InitializationFailureReason::NoProductsAvailable;
            message = "The store lists none of the products.";
        } else {
            initialized_ = true;
            // Ids are collected instead of pointers, because Report takes the lock itself and a
            // listener may cause transactions to be added in between.
            for (const auto& tx : transactions_)
                if (tx.state == TxState::Purchased && !tx.finished) redeliver.push_back(tx.id);
        }
    }
    if (failure) {
        if (callbacks.onInitializeFailed) callbacks.onInitializeFailed(*failure, message);
        return;
    }
    // The listener hears that the store is ready before it receives purchases left over from an
    // earlier run.
    if (callbacks.onInitialized) callbacks.onInitialized();
    for (const auto& txId : redeliver) Report(txId);
}

bool LocalPurchases::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// ---------------------------------------------------------------------------- products

std::optional<ProductDefinition> LocalPurchases::Definition(const std::string& productId) const {
    for (const auto& d : catalog_)
        if (d.id == productId) return d;
    return std::nullopt;
}

bool LocalPurchases::Listed(const std::string& productId) const {
    return !unlisted_.contains(productId);
}

// Metadata set through SetPrice or SetMetadata wins; otherwise the product costs $0.99 and its id
// serves as text. The product need not be in the catalog.
ProductMetadata LocalPurchases::Metadata(const std::string& productId) const {
    if (auto it = metadata_.find(productId); it != metadata_.end()) return it->second;
    return {FormatPrice(0.99, "USD"), productId, {}, "USD", 0.99};
}

// Builds the listener's view of a product. A given transaction supplies the receipt even if it is
// still deferred; with none given, a product that is not consumable takes its receipt from a
// purchased transaction, so owned products show one in Products and FindProduct.
Product LocalPurchases::MakeProduct(const ProductDefinition& definition,
                                    const Transaction* tx) const {
    Product product;
    product.definition = definition;
    product.metadata = Metadata(definition.id);
    product.availableToPurchase = Listed(definition.id);
    if (!tx && definition.type != ProductType::Consumable) {
        // The loop runs to the end, so the latest matching transaction is the one used.
        for (const auto& t : transactions_)
            if (t.productId == definition.id && t.state == TxState::Purchased) tx = &t;
    }
    if (tx) {
        product.transactionId = tx->id;
        product.hasReceipt = true;
        nlohmann::ordered_json receipt{
            {"Store", "Local"}, {"TransactionID", tx->id}, {"Payload", definition.id}};
        product.receipt = JsonLinesFile::Dump(receipt);
    }
    return product;
}

std::vector<Product> LocalPurchases::Products() const {
    std::lock_guard lock(mutex_);
    std::vector<Product> out;
    if (!initialized_) return out;
    for (const auto& d : catalog_)
        if (Listed(d.id)) out.push_back(MakeProduct(d, nullptr));
    return out;
}

// Gives none before a successful initialisation, for an id outside the catalog and for an unlisted
// product.
std::optional<Product> LocalPurchases::FindProduct(std::string_view productId) const {
    std::lock_guard lock(mutex_);
    if (!initialized_) return std::nullopt;
    auto definition = Definition(std::string(productId));
    if (!definition || !Listed(definition->id)) return std::nullopt;
    return MakeProduct(*definition, nullptr);
}

// ---------------------------------------------------------------------------- purchase

void LocalPurchases::InitiatePurchase(std::string_view productId) {
    runtime_->OnMain([this, id = std::string(productId)] { DoPurchase(id); });
}

// Checks whether the purchase may start and opens the screens in the same locked block, so two
// requests cannot both find the screens free.
void LocalPurchases::DoPurchase(const std::string& productId) {
    std::optional<PurchaseFailureReason> failure;
    std::string message;
    std::optional<PurchaseOutcome> scripted;
    std::uint64_t screens = 0;
    {
        std::lock_guard lock(mutex_);
        auto definition = Definition(productId);
        // Finished or not, a purchased transaction counts as ownership; a deferred one does not.
        // Consumables can be bought again and are left out.
        bool owned = definition && definition->type != ProductType::Consumable &&
                     std::any_of(transactions_.begin(), transactions_.end(), [&](const auto& t) {
                         return t.productId == productId && t.state == TxState::Purchased;
                     });
        // The order decides which reason is reported: an owned product requested while other
        // screens are open fails with ExistingPurchasePending, not DuplicateTransaction.
        if (!initialized_) {
            failure = PurchaseFailureReason::PurchasingUnavailable;
            message = "The store is not initialised.";
        } else if (!definition || !Listed(productId)) {
            failure = PurchaseFailureReason::ProductUnavailable;
            message = "The store does not sell this product.";
        } else if (screens_) {
            failure = PurchaseFailureReason::ExistingPurchasePending;
            message = "Another purchase is in progress.";
        } else if (!device_.hasNetwork()) {
            failure = PurchaseFailureReason::PurchasingUnavailable;
            message = "The store is not reachable.";
        } else if (owned) {
            failure = PurchaseFailureReason::DuplicateTransaction;
            message = "The product is already owned.";
        } else {
            // The number identifies this opening of the screens, so that a late answer to earlier
            // screens can be told apart in Resolve.
            screens = nextScreens_++;
            screens_ = Screens{productId, screens};
            // A scripted outcome is used up only when screens really open; a refused purchase
            // leaves the script as it was.
            if (!script_.empty()) {
                scripted = script_.front();
                script_.erase(script_.begin());
            }
        }
    }
    // The refusal goes through the runtime with no delay instead of calling Failed directly from
    // here.
    if (failure)
        return runtime_->After(
            0, [this, productId, r = *failure, message] { Failed(productId, r, message); });
    Write({{"kind", "started"}, {"product", productId}});
    // Without a scripted outcome nothing is scheduled, and the screens stay open until Answer is
    // called.
    if (scripted)
        runtime_->After(kScreensDelay, [this, screens, o = *scripted] { Resolve(screens, o); });
}

std::optional<ShownPurchase> LocalPurchases::PendingPurchase() const {
    std::lock_guard lock(mutex_);
    if (!screens_) return std::nullopt;
    // A later Initialize can replace the catalog while screens are open, so the definition may be
    // missing; the type then falls back to Consumable.
    auto definition = Definition(screens_->productId);
    ProductMetadata metadata = Metadata(screens_->productId);
    return ShownPurchase{screens_->productId, metadata.localizedTitle,
                         metadata.localizedPriceString,
                         definition ? definition->type : ProductType::Consumable};
}

// True means that screens were open and the answer is scheduled. If two answers are given before
// the first one is resolved, both return true, but the second finds the screens closed and has no
// effect.
bool LocalPurchases::Answer(PurchaseOutcome outcome) {
    std::uint64_t screens;
    {
        std::lock_guard lock(mutex_);
        if (!screens_) return false;
        screens = screens_->id;
    }
    runtime_->After(0, [this, screens, outcome] { Resolve(screens, outcome); });
    return true;
}

bool LocalPurchases::ConfirmPurchase() {
    return Answer(PurchaseOutcome::Complete());
}
bool LocalPurchases::CancelPurchase() {
    return Answer(PurchaseOutcome::Cancel());
}
bool LocalPurchases::FailPurchase(PurchaseFailureReason reason, std::string message) {
    return Answer(PurchaseOutcome::Fail(reason, std::move(message)));
}
bool LocalPurchases::DeferPurchase(std::optional<double> approveAfter) {
    return Answer(PurchaseOutcome::Defer(approveAfter));
}

// Closes the screens and, for Complete and Defer, adds the transaction in one locked block. The
// records and callbacks follow once the lock is released.
void LocalPurchases::Resolve(std::uint64_t screens, PurchaseOutcome outcome) {
    std::string productId, txId;
    ProductType type = ProductType::Consumable;
    StoreCallbacks callbacks;
    std::optional<Product> product;
    {
        std::lock_guard lock(mutex_);
        // Drops answers to screens that are gone. If screens 1 have a scripted answer due after 1
        // s but the buyer cancels them and opens screens 2, the scripted answer still carries 1,
        // does not match 2 and is ignored.
        if (!screens_ || screens_->id != screens) return;
        productId = screens_->productId;
        screens_.reset();
        if (auto definition = Definition(productId)) type = definition->type;
        if (outcome.kind == PurchaseOutcome::Kind::Complete ||
            outcome.kind == PurchaseOutcome::Kind::Defer) {
            txId = NewTransactionId();
            bool deferred = outcome.kind == PurchaseOutcome::Kind::Defer;
            transactions_.push_back(
                {txId, productId, type, deferred ? TxState::Deferred : TxState::Purchased});
            callbacks = callbacks_;
            // The transaction is passed explicitly so that a deferred product carries its
            // transaction id, which IsPurchaseDeferred needs to recognise it.
            product = MakeProduct({productId, type}, &transactions_.back());
        }
    }
    switch (outcome.kind) {
        case PurchaseOutcome::Kind::Complete:
            // The payment is recorded before the listener hears of it, so a run that ends during
            // the callback still leaves a line from which Replay can restore the purchase.
            Write({{"kind", "purchased"},
                   {"product", productId},
                   {"transaction", txId},
                   {"type", ToString(type)}});
            return Report(txId);
        case PurchaseOutcome::Kind::Cancel:
            return Failed(
                productId, PurchaseFailureReason::UserCancelled,
                outcome.message.empty() ? "The buyer cancelled the purchase." : outcome.message);
        case PurchaseOutcome::Kind::Fail:
            return Failed(productId, outcome.reason,
                          outcome.message.empty() ? "The purchase failed." : outcome.message);
        case PurchaseOutcome::Kind::Defer:
            Write({{"kind", "deferred"},
                   {"product", productId},
                   {"transaction", txId},
                   {"type", ToString(type)}});
            // The result of processPurchase is not used for a deferred purchase: even Complete
            // does not finish it here.
            if (callbacks.onDeferredPurchase) callbacks.onDeferredPurchase(*product);
            // The listener sees it as deferred and keeps it pending; it is reported again
            // once approved.
            if (callbacks.processPurchase) callbacks.processPurchase(*product);
            // This timer is not part of the record. A purchase still deferred after a restart
            // waits for CompleteDeferredPurchases.
            if (outcome.approveAfter)
                runtime_->After(*outcome.approveAfter, [this, txId] { Approve(txId); });
            return;
    }
}

// Offers a paid transaction to the listener. Unknown, finished and deferred ones are skipped. If
// the listener does not return Complete, or the run ends first, the transaction stays unfinished
// and is reported again after the next initialisation that succeeds.
void LocalPurchases::Report(const std::string& txId) {
    StoreCallbacks callbacks;
    Product product;
    {
        std::lock_guard lock(mutex_);
        const Transaction* tx = FindTx(txId);
        if (!tx || tx->finished || tx->state != TxState::Purchased) return;
        callbacks = callbacks_;
        auto definition = Definition(tx->productId);
        // A replayed transaction may belong to a product that is no longer in the catalog; its
        // stored id and type then stand in for the definition.
        product = MakeProduct(definition.value_or(ProductDefinition{tx->productId, tx->type}), tx);
    }
    // With no processPurchase callback set, the purchase counts as handled and is finished at
    // once.
    ProcessingResult result =
        callbacks.processPurchase ? callbacks.processPurchase(product) : ProcessingResult::Complete;
    if (result == ProcessingResult::Complete) Finish(txId);
}

// Turns a deferred transaction into a purchased one and reports it as a normal purchase.
void LocalPurchases::Approve(const std::string& txId) {
    std::string productId;
    ProductType type;
    {
        std::lock_guard lock(mutex_);
        Transaction* tx = FindTx(txId);
        // Both a timer and CompleteDeferredPurchases may approve the same transaction; the second
        // call finds it purchased and does nothing, so it is recorded and reported once.
        if (!tx || tx->state != TxState::Deferred) return;
        tx->state = TxState::Purchased;
        productId = tx->productId;
        type = tx->type;
    }
    Write({{"kind", "purchased"},
           {"product", productId},
           {"transaction", txId},
           {"type", ToString(type)}});
    Report(txId);
}

// The count is taken when the approvals are scheduled, so the transactions may still be deferred
// when this returns.
int LocalPurchases::CompleteDeferredPurchases() {
    std::vector<std::string> deferred;
    {
        std::lock_guard lock(mutex_);
        for (const auto& tx : transactions_)
            if (tx.state == TxState::Deferred) deferred.push_back(tx.id);
    }
    for (const auto& txId : deferred) runtime_->After(0, [this, txId] { Approve(txId); });
    return static_cast<int>(deferred.size());
}

void LocalPurchases::Finish(const std::string& txId) {
    std::string productId;
    {
        std::lock_guard lock(mutex_);
        Transaction* tx = FindTx(txId);
        // Listener and Report may both finish a purchase, for example by a confirmation followed
        // by a Complete result; this check keeps the second from adding another "finished" line.
        if (!tx || tx->finished) return;
        // The flag is set at once, while its line goes through Record. If that line never reaches
        // the file, Replay restores the purchase as unfinished and it is offered again.
        tx->finished = true;
        productId = tx->productId;
    }
    // The game finishes a purchase once it has stored the rewards: the record follows that
    // commit. The store's own records (charged, failed, ...) are made as they happen.
    runtime_->Record([this, productId, txId] {
        Write({{"kind", "finished"}, {"product", productId}, {"transaction", txId}});
    });
}

void LocalPurchases::ConfirmPendingPurchase(const Product& product) {
    // Copies the two ids, since the caller's product may be gone by the time the lambda runs.
    runtime_->OnMain([this, txId = product.transactionId, productId = product.definition.id] {
        std::string found = txId;
        // A product without a transaction id is matched by product id, and the latest unfinished
        // purchase is taken. The lock ends with this block because Finish takes it again.
        if (found.empty()) {
            std::lock_guard lock(mutex_);
            for (const auto& tx : transactions_)
                if (tx.productId == productId && tx.state == TxState::Purchased && !tx.finished)
                    found = tx.id;
        }
        if (!found.empty()) Finish(found);
    });
}

bool LocalPurchases::IsPurchaseDeferred(const Product& product) const {
    std::lock_guard lock(mutex_);
    const Transaction* tx = FindTx(product.transactionId);
    // An unknown or empty transaction id gives false, and so does a purchase that has been
    // approved since the product was handed out.
    return tx && tx->state == TxState::Deferred;
}

// Common end of refused, cancelled and failed purchases: writes the record, then tells the
// listener. No transaction is created.
void LocalPurchases::Failed(const std::string& productId, PurchaseFailureReason reason,
                            std::string message) {
    StoreCallbacks callbacks;
    Product product;
    {
        std::lock_guard lock(mutex_);
        callbacks = callbacks_;
        auto definition = Definition(productId);
        product = MakeProduct(definition.value_or(ProductDefinition{productId}), nullptr);
        // For an owned product MakeProduct fills in the receipt of the earlier purchase. It is
        // removed so that a failure, such as a duplicate purchase, does not look paid.
        product.hasReceipt = false;
        product.receipt.clear();
        product.transactionId.clear();
    }
    Write({{"kind", reason == PurchaseFailureReason::UserCancelled ? "cancelled" : "failed"},
           {"product", productId},
           {"reason", ToString(reason)},
           {"message", message}});
    if (callbacks.onPurchaseFailed)
        callbacks.onPurchaseFailed(product, {productId, reason, std::move(message)});
}

// ---------------------------------------------------------------------------- state

LocalPurchases::Transaction* LocalPurchases::FindTx(const std::string& txId) {
    for (auto& tx : transactions_)
        if (tx.id == txId) return &tx;
    return nullptr;
}

const LocalPurchases::Transaction* LocalPurchases::FindTx(const std::string& txId) const {
    for (const auto& tx : transactions_)
        if (tx.id == txId) return &tx;
    return nullptr;
}

std::string LocalPurchases::NewTransactionId() {
    // Replay has already raised the counter past the ids in the file, so numbers continue across
    // runs.
    return "local." + std::to_string(nextTx_++);
}

// Takes the lock itself, so a caller that already holds it would deadlock.
void LocalPurchases::Write(nlohmann::ordered_json line) {
    nlohmann::ordered_json full;
    // The time is set first because ordered_json keeps insertion order, which puts "t" at the
    // start of the line.
    full["t"] = LogSeconds(runtime_->Now());
    for (auto& [key, value] : line.items()) full[key] = value;
    {
        std::lock_guard lock(mutex_);
        records_.push_back(full);
    }
    file_.Append(full);
}

std::vector<nlohmann::ordered_json> LocalPurchases::Records() const {
    std::lock_guard lock(mutex_);
    // Contains the lines written in this run; Replay restores transactions but adds nothing here.
    return records_;
}

int LocalPurchases::unfinishedCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(transactions_.begin(), transactions_.end(), [](auto& t) {
        return t.state == TxState::Purchased && !t.finished;
    }));
}

int LocalPurchases::deferredCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(transactions_.begin(), transactions_.end(),
                                          [](auto& t) { return t.state == TxState::Deferred; }));
}

// Uses the type stored with the transaction, not the catalog, so it also answers before
// initialisation.
bool LocalPurchases::owns(const std::string& productId) const {
    std::lock_guard lock(mutex_);
    for (const auto& tx : transactions_)
        if (tx.productId == productId && tx.type != ProductType::Consumable &&
            tx.state == TxState::Purchased)
            return true;
    return false;
}

// ---------------------------------------------------------------------------- controls

void LocalPurchases::SetInitializeFailure(std::optional<InitializationFailureReason> reason,
                                          std::string message) {
    // Read when DoInitialize runs, so a change made during the initialisation delay still takes
    // effect. A store that is already initialised stays so.
    std::lock_guard lock(mutex_);
    initFailure_ = reason;
    initFailureMessage_ = std::move(message);
}

void LocalPurchases::SetPrice(const std::string& productId, double price, std::string currency) {
    std::lock_guard lock(mutex_);
    // Starts from the current metadata so that a new price keeps the product's other texts.
    ProductMetadata metadata = Metadata(productId);
    metadata.localizedPrice = price;
    // Must come before the next line, which moves the currency away.
    metadata.localizedPriceString = FormatPrice(price, currency);
    metadata.isoCurrencyCode = std::move(currency);
    metadata_[productId] = std::move(metadata);
}

void LocalPurchases::SetMetadata(const std::string& productId, ProductMetadata metadata) {
    std::lock_guard lock(mutex_);
    // Replaces the whole entry, including a price set earlier through SetPrice.
    metadata_[productId] = std::move(metadata);
}

void LocalPurchases::SetListed(const std::string& productId, bool listed) {
    // Unlisting hides the product and blocks new purchases, but leaves its transactions and
    // ownership alone.
    std::lock_guard lock(mutex_);
    if (listed)
        unlisted_.erase(productId);
    else
        unlisted_.insert(productId);
}

void LocalPurchases::ScriptPurchase(PurchaseOutcome outcome) {
    std::lock_guard lock(mutex_);
    // Outcomes wait in a queue for later purchases; screens already open are not answered by a new
    // entry.
    script_.push_back(std::move(outcome));
}

}  // namespace platform
