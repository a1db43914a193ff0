import { useEffect, useState } from 'react';
import { lookupReturnInvoice } from './classicReturnsApi';
import { failureText } from './failureText';
import { boundQuantity, eligibleLineUnits, returnLimit } from './classicReturnRules';
import type { ClassicReturnInvoice, ClassicReturnLookup, ReplacementProduct } from './classicReturnTypes';

export type ReturnAction = 'return' | 'exchange';

/** The looked-up invoice, the chosen line and action, and the quantities bound to what the line allows. */
export function useReturnIntake() {
  const [reference, setReference] = useState('');
  const [lookingUp, setLookingUp] = useState(false);
  const [error, setError] = useState('');
  const [info, setInfo] = useState('');
  const [invoice, setInvoice] = useState<ClassicReturnInvoice | null>(null);
  const [returned, setReturned] = useState<ClassicReturnLookup['returned_quantities']>({});
  const [productId, setProductId] = useState('');
  const [action, setAction] = useState<ReturnAction>('return');
  const [quantity, setQuantity] = useState(1);
  const [replacementText, setReplacementText] = useState('');
  const [replacement, setReplacement] = useState<ReplacementProduct | null>(null);
  const [replacementQuantity, setReplacementQuantity] = useState(1);

  const line = invoice ? (invoice.line_items.find((item) => item.product_id === productId) ?? invoice.line_items[0] ?? null) : null;
  const eligible = invoice && line ? eligibleLineUnits(invoice, line, returned) : 0;
  const limit = returnLimit(eligible);

  useEffect(() => {
    setQuantity((current) => boundQuantity(current, limit));
  }, [limit]);

  const clearInvoice = () => {
    setInvoice(null);
    setReturned({});
    setProductId('');
  };

  /** Answers whether an invoice was loaded. */
  const lookup = async (text = reference): Promise<boolean> => {
    const trimmed = text.trim();
    setError('');
    if (!trimmed) {
      setError('Enter an invoice number or invoice ID to begin the return.');
      setInfo('');
      clearInvoice();
      return false;
    }
    setLookingUp(true);
    try {
      const answer = await lookupReturnInvoice(trimmed);
      if (!answer?.invoice) {
        setInfo('No invoice matched that reference yet. Double-check the invoice number or invoice ID.');
        clearInvoice();
        return false;
      }
      const found = answer.invoice;
      setInvoice(found);
      setReturned(answer.returned_quantities ?? {});
      setProductId(found.line_items[0]?.product_id ?? '');
      setAction('return');
      setReplacementText('');
      setReplacement(null);
      setReplacementQuantity(1);
      setInfo(`Loaded purchase details from ${found.invoice_number} for ${found.customer.name}.`);
      return true;
    } catch (failure) {
      setError(failureText(failure, 'Failed to load invoice details'));
      clearInvoice();
      return false;
    } finally {
      setLookingUp(false);
    }
  };

  const chooseLine = (id: string) => {
    setProductId(id);
    setQuantity(1);
  };

  return {
    reference,
    setReference,
    lookingUp,
    lookup,
    error,
    setError,
    info,
    invoice,
    line,
    chooseLine,
    eligible,
    limit,
    action,
    setAction,
    quantity,
    setQuantity,
    replacementText,
    setReplacementText,
    replacement,
    setReplacement,
    replacementQuantity,
    setReplacementQuantity,
  };
}

export type ReturnIntake = ReturnType<typeof useReturnIntake>;
