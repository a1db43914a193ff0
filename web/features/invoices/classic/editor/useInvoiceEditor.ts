import { useEffect, useMemo, useRef, useState, type FormEvent } from 'react';
import { useAuth } from '../../../../core/auth/useAuth';
import { errorText } from '../../../../core/classic/errorText';
import { todayIso } from '../../../../core/dates/todayIso';
import { createInvoice, saveInvoice } from '../api/classicInvoicesApi';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { addMonthsIso } from './addMonthsIso';
import { buildPaymentPlanPreview } from './buildPaymentPlanPreview';
import { computeInvoiceTotals } from './computeInvoiceTotals';
import type { EditorLine } from './EditorLine';
import type { EditorState } from './EditorState';
import { editorStateFor } from './editorStateFor';
import { invoiceEditorBody } from './invoiceEditorBody';
import { searchProducts } from './searchProducts';
import { validateInvoiceEditor, type EditorErrors } from './validateInvoiceEditor';

/** The form's state, its computed preview and its submit. */
export function useInvoiceEditor(invoice: InvoiceRecord | undefined, onSave: () => void) {
  const { user } = useAuth();
  const [state, setState] = useState<EditorState>(() => editorStateFor(invoice, user, todayIso()));
  const [errors, setErrors] = useState<EditorErrors>({});
  const [saving, setSaving] = useState(false);
  const mounted = useRef(true);
  const editing = Boolean(invoice);

  const totals = useMemo(() => computeInvoiceTotals(state), [state]);
  const plan = useMemo(
    () =>
      state.planOn
        ? buildPaymentPlanPreview({ total: totals.total, downPayment: state.downPayment, termMonths: state.termMonths, invoiceDate: state.invoiceDate })
        : null,
    [state.planOn, state.downPayment, state.termMonths, state.invoiceDate, totals.total],
  );

  const update = (change: Partial<EditorState>) => setState((current) => ({ ...current, ...change }));
  const updateLine = (index: number, change: Partial<EditorLine>) =>
    setState((current) => ({
      ...current,
      lineItems: current.lineItems.map((line, i) => (i === index ? { ...line, ...change } : line)),
    }));

  // While a plan is on, the due date follows the invoice date plus the term.
  useEffect(() => {
    if (state.planOn && state.invoiceDate) update({ dueDate: addMonthsIso(state.invoiceDate, Math.round(state.termMonths) || 1) });
  }, [state.planOn, state.invoiceDate, state.termMonths]);

  // The stock of an opened invoice's products, for the quantity checks; dropped when the form has closed.
  useEffect(() => {
    mounted.current = true;
    const ids = [...new Set((invoice?.line_items ?? []).map((line) => line.product_id).filter(Boolean))];
    ids.forEach(async (productId) => {
      try {
        const found = (await searchProducts(productId, 'product_id', 1)).find((product) => product.product_id === productId);
        if (!mounted.current || found?.quantity === undefined) return;
        setState((current) => ({
          ...current,
          lineItems: current.lineItems.map((line) => (line.product_id === productId ? { ...line, available: found.quantity } : line)),
        }));
      } catch {
        // The stock stays unknown.
      }
    });
    return () => {
      mounted.current = false;
    };
  }, [invoice]);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const found = validateInvoiceEditor(state, totals);
    setErrors(found);
    if (Object.keys(found).length > 0) return;
    setSaving(true);
    const body = invoiceEditorBody(state, totals, { editing });
    try {
      await (invoice ? saveInvoice(invoice.id, body) : createInvoice(body));
      onSave();
    } catch (failure) {
      console.error('Error creating invoice:', failure);
      setErrors({ submit: errorText(failure, 'Failed to create invoice') });
    }
    setSaving(false);
  };

  const autoFilledRep = Boolean(user) && !invoice?.sales_rep;
  return { state, setState, update, updateLine, totals, plan, errors, saving, submit, editing, autoFilledRep };
}

export type InvoiceEditorModel = ReturnType<typeof useInvoiceEditor>;
