import { Loader2, X } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { localDateIso } from '../../../core/dates/localDateIso';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { DatePicker } from '../../../core/ui/DatePicker';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';
import { createCustomersService } from '../../customers/index';
import type { Representative } from '../../representatives/index';
import { createProductService, type Product } from '../../inventory/index';
import { FrequencySelect } from '../components/FrequencySelect';
import type { Invoice } from '../model/Invoice';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { PaymentOption } from '../model/paymentOptions';
import { defaultTaxZone } from '../presets/defaultTaxZone';
import { invoicePreferences } from '../presets/invoicePreferences';
import type { TaxZone } from '../presets/TaxZone';
import { PAYMENT_TERM_OPTIONS } from '../rules/invoiceOptions';
import { CustomerBlock } from './CustomerBlock';
import { EmailChoiceBand } from './EmailChoiceBand';
import { draftFingerprint, draftHasChanges, EMPTY_CONTACT, newInvoiceHasChanges } from './formChanges';
import { attachDraftSkus } from './formLines';
import { draftState, newInvoiceState } from './initialFormState';
import { invoiceFormTotals } from './invoiceFormTotals';
import type { InvoiceFormService, SavedInvoiceRef } from './InvoiceFormService';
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
import { useKnownSerials } from './useKnownSerials';
import { useTaxZones } from './useTaxZones';
import { validateInvoiceForm } from './validateInvoiceForm';

export interface InvoiceFormProps {
  open: boolean;
  onClose: () => void;
  service: InvoiceFormService;
  representatives?: readonly Representative[];
  representativesUnavailable?: boolean;
  products: readonly Product[];
  productsFailed?: boolean;
  onRetryProducts?: () => void;
  /** Preselected on a new invoice. */
  customerId?: string;
  onSaved?: (values: NewInvoiceInput, result: SavedInvoiceRef, command: FormCommand, options: { email: boolean }) => void;
  /** The draft being edited; absent for a new invoice. */
  draft?: Invoice;
  onSaveDraft?: (update: InvoiceUpdate, options: { activate: boolean; email: boolean }) => Promise<void>;
}

export function InvoiceForm(props: InvoiceFormProps) {
  return props.open ? <InvoiceFormDialog {...props} /> : null;
}

const zoneFields = (zone: TaxZone | undefined): Partial<InvoiceFormState> => ({ taxZoneId: zone?.id ?? '', taxZoneName: zone?.name ?? '', taxRate: zone?.rate ?? 0 });

function InvoiceFormDialog({ onClose, service, representatives = [], representativesUnavailable, products, productsFailed, onRetryProducts, customerId, onSaved, draft, onSaveDraft }: InvoiceFormProps) {
  const { t } = useT('invoices');
  const session = useApiSession();
  const { currentStore } = useStore();
  const [opening] = useState(() => {
    const preferences = invoicePreferences.read(currentStore.id);
    const zone = draft ? undefined : defaultTaxZone(preferences.defaultTaxZoneId, preferences.taxZones, currentStore.state);
    const today = localDateIso(new Date());
    const state = draft ? draftState(draft, products) : newInvoiceState(today, zone);
    return { today, notes: preferences.notes, state, fingerprint: draftFingerprint(state), defaultRate: zone?.rate ?? 0 };
  });
  const [state, setState] = useState<InvoiceFormState>(opening.state);
  const [openingContact, setOpeningContact] = useState(EMPTY_CONTACT);
  const [defaultRate, setDefaultRate] = useState(opening.defaultRate);
  const [savedNotes, setSavedNotes] = useState(opening.notes);
  const [scanText, setScanText] = useState('');
  const [scannerOpen, setScannerOpen] = useState(false);
  const taxTouched = useRef(false);
  const dialogRef = useRef<HTMLElement>(null);
  const messageRef = useRef<HTMLParagraphElement>(null);
  const command = useRef<FormCommand>('draft');

  const patch = useCallback((change: Partial<InvoiceFormState>) => setState((current) => ({ ...current, ...change })), []);
  const touchTax = (change: Partial<InvoiceFormState>) => {
    taxTouched.current = true;
    patch(change);
  };
  const setDefaultZone = (id: string | null) => writeFormPreferences(currentStore.id, { defaultTaxZoneId: id });

  const taxZones = useTaxZones(currentStore, session, (listed) => {
    if (draft || taxTouched.current) return;
    const zone = defaultTaxZone(invoicePreferences.read(currentStore.id).defaultTaxZoneId, listed, currentStore.state);
    patch(zoneFields(zone));
    setDefaultRate(zone?.rate ?? 0);
  });
  const items = useCustomItems(currentStore, session);
  const saves = useCustomItemSave(items.service, items.putItem);
  const productService = useMemo(() => createProductService(currentStore, session), [currentStore, session]);
  const knownSerials = useKnownSerials(state.lines, products, productService);
  const customersService = useMemo(() => createCustomersService(session), [session]);

  useEffect(() => {
    if (draft) setState((current) => ({ ...current, lines: attachDraftSkus(current.lines, products) ?? current.lines }));
  }, [draft, products]);

  const submission = useFormSubmission({ service, draft, onSaved, onSaveDraft, close: onClose });
  const block = useCustomerBlock({
    service: customersService,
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
  const offered = offeredRepresentatives(representatives, state.representativeId);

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
  useFocusTrap(dialogRef, true, () => {
    if (submission.running === null && !scannerOpen) void requestClose();
  }, { initialFocus: '.new-invoice__close' });

  const saveNotes = (notes: string[]) => {
    setSavedNotes(notes);
    writeFormPreferences(currentStore.id, { notes });
  };

  const titleId = 'new-invoice-title';
  return (
    <div
      className="new-invoice-overlay"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget && submission.running === null) void requestClose();
      }}
    >
      <section ref={dialogRef} className="new-invoice" role="dialog" aria-modal="true" aria-labelledby={titleId}>
        <header className="new-invoice__header">
          <div>
            <h2 id={titleId}>{draft ? t('form.editDraftTitle', { number: draft.number }) : t('page.newInvoice')}</h2>
            <p>{draft ? t('form.editDraftSubtitle') : t('form.newSubtitle')}</p>
          </div>
          <button type="button" className="new-invoice__close" aria-label={t('modal.close')} onClick={() => void requestClose()}>
            <X size={18} aria-hidden="true" />
          </button>
        </header>
        <div className="new-invoice__body">
          <CustomerBlock state={state} patch={patch} block={block} form={form} />
          <h3 className="invoice-section-title">{t('form.invoiceDetails')}</h3>
          <div className="new-invoice__details invoice-fields">
            <label className="invoice-field">
              <span>{t('form.invoiceDate')}</span>
              <DatePicker value={state.invoiceDate} onChange={(invoiceDate) => patch({ invoiceDate })} aria-label={t('form.invoiceDate')} {...form.field('issueDate')} />
              <FieldError form={form} name="issueDate" />
            </label>
            <label className="invoice-field">
              <span>{t('fields.dueDate')}</span>
              <DatePicker value={state.dueDate} min={state.invoiceDate} onChange={(dueDate) => patch({ dueDate })} aria-label={t('fields.dueDate')} {...form.field('dueDate')} />
              <FieldError form={form} name="dueDate" />
            </label>
            <label className="invoice-field">
              <span>{t('fields.paymentTerms')}</span>
              <select value={state.paymentOption} onChange={(event) => patch({ paymentOption: event.target.value as PaymentOption })}>
                {PAYMENT_TERM_OPTIONS.map((option) => (
                  <option key={option.value} value={option.value}>
                    {t(option.labelKey)}
                  </option>
                ))}
              </select>
            </label>
            <label className="invoice-field">
              <span>{t('fields.salesRep')}</span>
              <select value={state.representativeId} disabled={!hasActiveRepresentatives} onChange={(event) => patch({ representativeId: event.target.value })} {...form.field('representative')}>
                <option value="">{hasActiveRepresentatives ? t('form.selectRep') : representativesUnavailable ? t('form.repsUnavailable') : t('form.noReps')}</option>
                {offered.map((rep) => (
                  <option key={rep.id} value={rep.id}>
                    {rep.name}
                  </option>
                ))}
              </select>
              <FieldError form={form} name="representative" />
            </label>
            {state.paymentOption === 'Payment Plan' && (
              <>
                <label className="invoice-field">
                  <span>{t('fields.installments')}</span>
                  <input
                    type="number"
                    min={2}
                    max={36}
                    value={Number.isFinite(state.installmentCount) ? state.installmentCount : ''}
                    onChange={(event) => patch({ installmentCount: event.target.valueAsNumber })}
                    {...form.field('installmentCount')}
                  />
                  <FieldError form={form} name="installmentCount" />
                </label>
                <label className="invoice-field">
                  <span>{t('fields.frequency')}</span>
                  <FrequencySelect value={state.installmentFrequency} onChange={(installmentFrequency) => patch({ installmentFrequency })} />
                </label>
              </>
            )}
          </div>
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
        {submission.askingEmail ? (
          <EmailChoiceBand
            email={state.customerEmail}
            running={submission.running !== null}
            onBack={() => submission.setAskingEmail(false)}
            onCreate={(withEmail) => void submit('create', withEmail)}
          />
        ) : (
          <footer className="new-invoice__footer">
            <button type="button" className="button button--secondary" disabled={submission.running !== null} onClick={() => void submit('draft')}>
              {submission.running === 'draft' && <Loader2 className="invoice-spinner" size={14} aria-hidden="true" />}
              {draft ? t('form.saveDraft') : t('form.saveAsDraft')}
            </button>
            <button type="button" className="button new-invoice-primary" disabled={submission.running !== null} onClick={() => void submit('create')}>
              {t('statusConfirm.create')}
            </button>
          </footer>
        )}
      </section>
    </div>
  );
}
