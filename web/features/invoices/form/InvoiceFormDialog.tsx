import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { createProductService } from '../../inventory/index';
import { CustomerBlock } from './CustomerBlock';
import { draftHasChanges, newInvoiceHasChanges } from './formChanges';
import { InvoiceDetailsFields } from './InvoiceDetailsFields';
import type { InvoiceFormProps } from './InvoiceForm';
import { InvoiceFormFooter } from './InvoiceFormFooter';
import { invoiceFormTotals } from './invoiceFormTotals';
import type { FormCommand, InvoiceFormState } from './InvoiceFormState';
import { InvoiceSummary } from './InvoiceSummary';
import { LineItems } from './LineItems';
import { offeredRepresentatives } from './offeredRepresentatives';
import { writeFormPreferences } from './preferenceWrites';
import { SavedNotes } from './SavedNotes';
import { TaxControls } from './TaxControls';
import { toNewInvoiceInput } from './toNewInvoiceInput';
import { useCustomerBlock } from './useCustomerBlock';
import { useCustomItems } from './useCustomItems';
import { useCustomItemSave } from './useCustomItemSave';
import { useFormSubmission } from './useFormSubmission';
import { useInvoiceFormState } from './useInvoiceFormState';
import { useKnownSerials } from './useKnownSerials';
import { validateInvoiceForm } from './validateInvoiceForm';
import { DialogHeader } from '../../../core/section/DialogHeader';

/** The new-invoice and draft form, mounted only while open so that each opening starts fresh. */
export function InvoiceFormDialog({ onClose, service, customers, representatives = [], representativesUnavailable, products, productsFailed, onRetryProducts, customerId, onSaved, draft, onSaveDraft }: InvoiceFormProps) {
  const { t } = useT('invoices');
  const session = useApiSession();
  const { currentStore } = useStore();
  const { opening, state, setState, patch, touchTax, taxZones, openingContact, setOpeningContact, defaultRate } = useInvoiceFormState(currentStore, session, products, draft);
  const [savedNotes, setSavedNotes] = useState(opening.notes);
  const [scanText, setScanText] = useState('');
  const [scannerOpen, setScannerOpen] = useState(false);
  const messageRef = useRef<HTMLParagraphElement>(null);
  const command = useRef<FormCommand>('draft');

  const setDefaultZone = (id: string | null) => writeFormPreferences(currentStore.id, { defaultTaxZoneId: id });
  const items = useCustomItems(currentStore, session);
  const saves = useCustomItemSave(items.service, items.putItem);
  const productService = useMemo(() => createProductService(currentStore, session), [currentStore, session]);
  const knownSerials = useKnownSerials(state.lines, products, productService);

  const submission = useFormSubmission({ service, draft, onSaved, onSaveDraft, close: onClose });
  const block = useCustomerBlock({
    directory: customers,
    state,
    patch,
    clearSubmitMessage: () => submission.setMessage(''),
    preselectId: draft ? undefined : customerId,
    draft,
    onOpeningContact: setOpeningContact,
  });

  const hasActiveRepresentatives = representatives.some((rep) => rep.status === 'Active');
  const checks = { knownSerials, hasActiveRepresentatives };
  const form = useForm((values: InvoiceFormState) => validateInvoiceForm(command.current, values, checks), state);
  const totals = invoiceFormTotals(state.lines, state.taxRate, state.extraCosts);

  useEffect(() => {
    if (submission.message) messageRef.current?.scrollIntoView?.({ block: 'nearest', behavior: 'smooth' });
  }, [submission.message]);

  const submit = async (next: FormCommand, email = false) => {
    command.current = next;
    if (!form.check()) {
      submission.setMessage('');
      return;
    }
    if (submission.isBusy()) return;
    if (next === 'create' && !submission.askingEmail) {
      submission.setMessage('');
      submission.setAskingEmail(true);
      return;
    }
    await submission.save(next, toNewInvoiceInput(state, products, representatives), email);
  };

  const dirty = draft
    ? draftHasChanges(state, opening.fingerprint, scanText)
    : newInvoiceHasChanges(state, { contact: openingContact, today: opening.today, defaultRate }, scanText);
  const close = useCallback(() => {
    form.reset();
    onClose();
  }, [form, onClose]);
  const requestClose = useDiscardGuard(dirty && submission.running === null, close);

  const saveNotes = (notes: string[]) => {
    setSavedNotes(notes);
    writeFormPreferences(currentStore.id, { notes });
  };

  const titleId = 'new-invoice-title';
  return (
    <ModalDialog
      overlayClassName="new-invoice-overlay"
      className="new-invoice"
      labelledBy={titleId}
      onDismiss={submission.running === null ? () => void requestClose() : undefined}
      initialFocus=".new-invoice__close"
    >
      <DialogHeader
        className="new-invoice__header"
        titleId={titleId}
        title={draft ? t('form.editDraftTitle', { number: draft.number }) : t('page.newInvoice')}
        subtitle={<p>{draft ? t('form.editDraftSubtitle') : t('form.newSubtitle')}</p>}
        close={{ label: t('modal.close'), className: 'new-invoice__close', onClose: () => void requestClose() }}
      />
      <div className="new-invoice__body">
        <CustomerBlock state={state} patch={patch} block={block} form={form} />
        <InvoiceDetailsFields
          state={state}
          patch={patch}
          form={form}
          offered={offeredRepresentatives(representatives, state.representativeId)}
          hasActiveRepresentatives={hasActiveRepresentatives}
          representativesUnavailable={representativesUnavailable}
        />
        <LineItems
          lines={state.lines}
          setLines={(update) => setState((current) => ({ ...current, lines: update(current.lines) }))}
          products={products}
          productsFailed={productsFailed}
          onRetryProducts={onRetryProducts}
          knownSerials={knownSerials}
          customItems={items.items}
          saves={saves}
          scanText={scanText}
          setScanText={setScanText}
          scannerOpen={scannerOpen}
          setScannerOpen={setScannerOpen}
          form={form}
        />
        <div className="new-invoice__bottom">
          <SavedNotes notes={state.notes} onNotes={(notes) => patch({ notes })} saved={savedNotes} onSaved={saveNotes} />
          <TaxControls
            state={state}
            touch={touchTax}
            patch={patch}
            zones={taxZones.zones}
            zonesFailed={taxZones.failed}
            service={taxZones.service}
            putZone={taxZones.putZone}
            setDefaultZone={setDefaultZone}
            form={form}
          />
          <InvoiceSummary totals={totals} rate={state.taxRate} extraCosts={state.extraCosts} />
        </div>
        <FormErrorSummary form={form} />
        {submission.message && (
          <p ref={messageRef} className="new-invoice-error" role="alert">
            {submission.message}
          </p>
        )}
      </div>
      <InvoiceFormFooter
        askingEmail={submission.askingEmail}
        email={state.customerEmail}
        running={submission.running}
        editingDraft={draft !== undefined}
        onBack={() => submission.setAskingEmail(false)}
        onSubmit={(next, email) => void submit(next, email)}
      />
    </ModalDialog>
  );
}
