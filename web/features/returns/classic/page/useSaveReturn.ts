import { useState } from 'react';
import { classicExchangeBody, classicReturnBody } from './classicReturnBodies';
import { boundQuantity } from './classicReturnRules';
import { saveClassicExchange, saveClassicReturn } from './classicReturnsApi';
import type { ClassicReturnReceiptRecord } from './classicReturnTypes';
import { failureText } from './failureText';
import type { ReturnIntake } from './useReturnIntake';
import type { ReturnNotes } from './useReturnNotes';

/** Saving the confirmed return or exchange; the caller prints what was saved. */
export function useSaveReturn(intake: ReturnIntake, notes: ReturnNotes, onSaved: (record: ClassicReturnReceiptRecord) => Promise<void>) {
  const [saving, setSaving] = useState(false);
  const [success, setSuccess] = useState('');
  const [lastSaved, setLastSaved] = useState<ClassicReturnReceiptRecord | null>(null);

  const refuse = (text: string) => {
    intake.setError(text);
    return null;
  };

  const exchange = intake.action === 'exchange';
  const request = () => {
    const { invoice, line, replacement } = intake;
    const verb = exchange ? 'processing an exchange' : 'saving a return';
    if (!invoice) return refuse(`Load an invoice first before ${verb}.`);
    if (!line) return refuse(`Select a line item from the invoice before ${verb}.`);
    const quantity = boundQuantity(intake.quantity, intake.limit);
    if (!exchange) return () => saveClassicReturn(classicReturnBody(invoice, line, quantity, notes));
    if (!replacement) return refuse('Select a replacement item from inventory for this exchange.');
    const replacementQuantity = Math.max(1, Math.floor(intake.replacementQuantity) || 1);
    return () => saveClassicExchange(classicExchangeBody(invoice, line, quantity, replacement, replacementQuantity, notes));
  };

  const save = async () => {
    intake.setError('');
    const send = request();
    if (!send) return;
    setSaving(true);
    try {
      const record = await send();
      setLastSaved(record);
      setSuccess(`Saved ${exchange ? 'exchange' : 'return'} record ${record.return_number}.`);
      if (exchange) await intake.lookup();
      await onSaved(record);
    } catch (failure) {
      intake.setError(failureText(failure, exchange ? 'Failed to process exchange' : 'Failed to save return record'));
    } finally {
      setSaving(false);
    }
  };

  const clearSaved = () => {
    setSuccess('');
    setLastSaved(null);
  };

  return { saving, success, lastSaved, save, clearSaved };
}
