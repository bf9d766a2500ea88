#pragma once

#include "widgets/ErrorBox.h"

#include <exception>
#include <utility>

// Runs an event handler; an exception it lets escape is shown in the standard error box and the
// program goes on with the state the handler reached. Handlers are entered through here so that
// no exception ever unwinds through Qt's signal or event dispatch.
template <class Handler> void runHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QString());
    }
}
