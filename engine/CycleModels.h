#pragma once

#include "engine/ClassicModel.h"
#include "engine/CpgModel.h"
#include "engine/CycleModel.h"
#include "engine/TpgModel.h"

#include <stdexcept>
#include <string>
#include <utility>

// The one place where a model's key becomes its policy: calls f with a value of the policy type of
// `model` (ClassicModel, CpgModel, TpgModel) and gives back what f gives. A caller dispatches once
// and then calls the policy's functions directly, so that no point pays for the choice: f is a
// generic lambda,
// [&]<class Model>(Model) { Model::evaluateStudy(s, ...); }.
template <class F> decltype(auto) withCycleModel(CycleModel model, F&& f) {
    switch (model) {
    case CycleModel::Classic:
        return std::forward<F>(f)(ClassicModel{});
    case CycleModel::Cpg:
        return std::forward<F>(f)(CpgModel{});
    case CycleModel::Tpg:
        return std::forward<F>(f)(TpgModel{});
    }
    // A value no enumerator has: a record or a source that was never set up.
    throw std::invalid_argument("no cycle model of the number " +
                                std::to_string(static_cast<int>(model)));
}
