#include "batch_plan.h"

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "U_batch/batch_output.h"

namespace ink {

namespace {

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// FNV-1a over the bytes, then MurmurHash3's final mix so that every bit counts in the remainder:
// the same value on every host and in every build.
uint64_t NameHash(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace

std::vector<std::string> ReadFileList(std::istream& in) {
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) paths.push_back(line);
    }
    return paths;
}

int ShardOf(const std::string& outputName, int count) {
    return static_cast<int>(NameHash(FileNameOf(outputName)) % static_cast<uint64_t>(count)) + 1;
}

BatchPlan PlanBatch(const std::vector<std::string>& inputs, const BatchOptions& options) {
    BatchPlan plan;
    std::unordered_set<std::string> seen;
    std::unordered_map<std::string, std::string> firstInputOf;  // output name -> input
    for (const std::string& input : inputs) {
        if (!seen.insert(input).second) continue;
        BatchItem item{input, BatchOutputName(options.outDir, input)};
        // Outputs alike fall in one share, so the check holds whichever share runs.
        if (ShardOf(item.output, options.shardCount) != options.shardIndex) {
            firstInputOf.emplace(item.output, input);
            continue;
        }
        const auto [first, isNew] = firstInputOf.emplace(item.output, input);
        if (!isNew) {
            plan.refused.push_back(
                {item, "its output name is that of '" + first->second + "', listed before it"});
            continue;
        }
        std::error_code error;
        if (options.skipExisting && std::filesystem::exists(item.output, error))
            plan.skipped.push_back(std::move(item));
        else
            plan.todo.push_back(std::move(item));
    }
    return plan;
}

}  // namespace ink
