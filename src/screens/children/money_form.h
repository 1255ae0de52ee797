#pragma once

#include <initializer_list>

#include "model/decimal.h"
#include "service/error_response.h"

namespace kelvo {

class TQ_RichInputField;

// What the screens that move a child's money share: how an amount is read from its field, and how a refusal of the
// service is told.
namespace MoneyForm {

// The largest amount that a single spend, reward or deduction may move; anything above is surely a typing slip.
inline constexpr int kMostPerMove = 500000;

// Ends the editing of whichever field has the keyboard, so that what it holds is rounded as it is shown before anything
// reads it.
void EndEditing(std::initializer_list<TQ_RichInputField*> fields);
// The amount in the field; 0 when its text is no number.
Decimal Amount(const TQ_RichInputField* field);
// True for an empty field, a text that is no number, and amounts of 0 or less.
bool NoValueEntered(const TQ_RichInputField* field);
// Shows 0 in the field, written as an amount.
void ShowZero(TQ_RichInputField* field);
// The alert of a change that the service didn't take; its acceptance lets the service client carry on.
void ShowSavingFailed(const ErrorResponsePtr& error);

}  // namespace MoneyForm
}  // namespace kelvo
