/*
 * Builds the range message, links it to numeric inputs, and checks a group of inputs before a
 * dialog takes their values.
 */
#include "dialogs/common/range_message.h"

#include "controls/ext_dlg.h"

std::unique_ptr<TExtDialog> CreateMsgRangeError(QWidget* Owner)
{
    auto message = std::make_unique<TExtDialog>(Owner);
    message->DialogType = mtInformation;
    message->Title = QStringLiteral("Fehlerhafter Wert!");
    message->Position = poActiveCenter;
    message->SetBtnSystem(BtnSet({mbOK}));
    message->Info.Add(QStringLiteral("Der eingegebene Wert muss"));
    // The two %s stand for the bounds; RangeErrorHandler passes the minimum and maximum in that
    // order.
    message->Info.Add(QStringLiteral("zwischen %s und %s liegen!"));
    return message;
}

TInputRangeError RangeErrorHandler(TExtDialog* Message)
{
    // The lambda holds the raw dialog pointer, so the message dialog must outlive every input that
    // uses this handler.
    return [Message](TObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        Message->ExecuteParams({MinValue, MaxValue});
    };
}

bool InputsInRange(std::initializer_list<TCustomInput*> Inputs)
{
    for (TCustomInput* input : Inputs) {
        bool inRange = true;
        // An input that is neither an integer nor a float input counts as in range.
        if (auto* intInput = dynamic_cast<TIntInput*>(input))
            inRange = intInput->Value() >= intInput->Min() && intInput->Value() <= intInput->Max();
        else if (auto* floatInput = dynamic_cast<TFloatInput*>(input))
            inRange = floatInput->Value() >= floatInput->Min() && floatInput->Value() <= floatInput->Max();
        if (!inRange) {
            // Checking stops at the first input out of range, so later inputs are not looked at
            // and only that one takes the focus.
            input->CheckValue(false);
            input->Edit()->setFocus();
            return false;
        }
    }
    return true;
}

void SetMillimetreInput(TFloatInput* Input, double Min, double Max)
{
    Input->SetPrecision(1);
    Input->SetIncrement(0.1);
    Input->SetMin(Min);
    Input->SetMax(Max);
}
