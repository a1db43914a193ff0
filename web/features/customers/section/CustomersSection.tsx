import { UserPlus } from 'lucide-react';
import { useEffect, useMemo, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import type { OnNavigate, SectionIntent } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { Pager } from '../../../core/section/Pager';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { type Invoice, customerInvoiceHistory } from '../../invoices/index';
import { createCustomersService } from '../api/createCustomersService';
import { CustomerError } from '../api/CustomerError';
import type { Customer, CustomerInput } from '../model/Customer';
import { CustomerDrawer } from './CustomerDrawer';
import { CustomerEmptyState } from './CustomerEmptyState';
import { CustomerFilters } from './CustomerFilters';
import { CustomerFormModal } from './CustomerFormModal';
import type { CustomerInvoicePanel } from './CustomerInvoicePanel';
import { CustomerMetrics } from './CustomerMetrics';
import { changeQuery, customerCities, customerSummary, customerView, DEFAULT_CUSTOMER_QUERY, type CustomerQuery } from './customersQueryModel';
import { drawerFormDialog, type DrawerFormDialog } from '../../../core/section/drawerFormDialog';
import { CustomerTable } from './CustomerTable';
import { useCustomerDirectory } from './useCustomerDirectory';
import { useStoreInvoices } from './useStoreInvoices';
import '../../../styles/customers.css';

interface Props {
  intent: SectionIntent | null;
  onIntentHandled: () => void;
  onCreateInvoice: (customerId: string) => void;
  onNavigate?: OnNavigate;
}

/** The service's reason in the screen's language; anything else is no reason to show. */
const reasonOf = (failure: unknown) => (failure instanceof CustomerError ? failure.message : null);

export function CustomersSection({ intent, onIntentHandled, onCreateInvoice, onNavigate }: Props) {
  const { t, locale } = useT('customers');
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createCustomersService(session), [session]);
  const directory = useCustomerDirectory(service);
  const storeInvoices = useStoreInvoices();
  const { show: showToast, toast } = useShellToast();
  const [query, setQuery] = useState<CustomerQuery>(DEFAULT_CUSTOMER_QUERY);
  const [dialog, setDialog] = useState<DrawerFormDialog>(drawerFormDialog.none);
  const { drawerId: selectedId, form } = dialog;

  const { customers, loading, error } = directory;
  const view = useMemo(() => customerView(customers, query, locale), [customers, query, locale]);
  const summary = useMemo(() => customerSummary(customers, locale), [customers, locale]);
  const cities = useMemo(() => customerCities(customers, locale), [customers, locale]);
  const selected = customers.find((customer) => customer.id === selectedId) ?? null;
  const editing = form?.editId ? (customers.find((customer) => customer.id === form.editId) ?? null) : null;

  const handledIntent = useRef<SectionIntent | null>(null);
  useEffect(() => {
    if (!intent || handledIntent.current === intent || loading || error !== null) return;
    handledIntent.current = intent;
    setQuery(DEFAULT_CUSTOMER_QUERY);
    setDialog(drawerFormDialog.drawer(customers.some((customer) => customer.id === intent.customerId) ? (intent.customerId ?? null) : null));
    onIntentHandled();
  }, [intent, loading, error, customers, onIntentHandled]);

  const panel: CustomerInvoicePanel =
    storeInvoices.status === 'ready' && selected ? { status: 'ready', ...customerInvoiceHistory(storeInvoices.invoices, selected.id) } : { status: storeInvoices.status === 'ready' ? 'loading' : storeInvoices.status };

  const save = async (values: CustomerInput) => {
    try {
      if (editing) {
        const updated = await directory.putInPlace(service.update(editing.id, values));
        showToast(t('toast.updated', { name: updated.name }));
      } else {
        const created = await directory.putInPlace(service.create(values));
        setDialog((current) => drawerFormDialog.created(current, created.id));
        showToast(t(created.matchedExisting ? 'toast.alreadyExists' : 'toast.added', { name: created.name }));
      }
    } catch (failure) {
      const reason = reasonOf(failure);
      showToast(reason ? t('toast.saveFailedWithReason', { name: values.name, reason }) : t('toast.saveFailed', { name: values.name }), 'error');
      return;
    }
    setDialog(drawerFormDialog.closeForm);
  };

  const toggleStatus = async (customer: Customer) => {
    const status = customer.status === 'Active' ? 'Inactive' : 'Active';
    try {
      await directory.putInPlace(service.update(customer.id, { ...customer, status }));
    } catch (failure) {
      const reason = reasonOf(failure);
      showToast(reason ? t('toast.updateFailedWithReason', { name: customer.name, reason }) : t('toast.updateFailed', { name: customer.name }), 'error');
      return;
    }
    showToast(t(status === 'Active' ? 'toast.nowActive' : 'toast.nowInactive', { name: customer.name }));
  };

  const remove = async (customer: Customer) => {
    try {
      await directory.takeOut(customer.id, service.delete(customer.id));
    } catch (failure) {
      const reason = reasonOf(failure);
      showToast(reason ? t('toast.deleteFailedWithReason', { name: customer.name, reason }) : t('toast.deleteFailed', { name: customer.name }), 'error');
      return;
    }
    setDialog(drawerFormDialog.closeDrawer);
    showToast(t('toast.deleted', { name: customer.name }));
  };

  const openInvoice = onNavigate ? (invoice: Invoice) => onNavigate('invoices', { section: 'invoices', action: 'show-invoice', invoiceId: invoice.number }) : undefined;
  const change = (next: Partial<Omit<CustomerQuery, 'page'>>) => setQuery((current) => changeQuery(current, next));
  const clear = () => setQuery(DEFAULT_CUSTOMER_QUERY);
  const failed = error !== null;

  return (
    <SectionFrame
      className="cus-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle') }}
      actions={
        <button type="button" className="button button--primary" onClick={() => setDialog((current) => drawerFormDialog.form(current, null))}>
          <UserPlus size={16} aria-hidden="true" />
          {t('page.newCustomer')}
        </button>
      }
    >

      {failed && (
        <div className="cus-banner" role="alert">
          <span>
            {t('page.loadFailed')} {error}
          </span>
          <button type="button" className="button button--secondary button--sm" disabled={loading} onClick={() => void directory.reload()}>
            {loading ? t('page.retrying') : t('page.retry')}
          </button>
        </div>
      )}

      <CustomerMetrics summary={summary} loading={loading && customers.length === 0} failed={failed} counting={directory.counting} onShowActive={() => change({ tab: 'Active' })} onShowCity={(city) => change({ city })} />
      <CustomerFilters query={query} counts={view.counts} cities={cities} total={view.total} onChange={change} onClear={clear} />

      <section className="panel cus-table-panel">
        {view.rows.length > 0 ? (
          <>
            <CustomerTable rows={view.rows} counting={directory.counting} onOpen={(id) => setDialog(drawerFormDialog.drawer(id))} />
            <Pager
              className="cus-pagination"
              page={view.page}
              pageCount={view.pageCount}
              onPage={(page) => setQuery((current) => ({ ...current, page }))}
              texts={{
                showing: t('pagination.showing', { from: view.from, to: view.to, total: view.total }),
                page: t('pagination.page', { page: view.page, count: view.pageCount }),
                previous: t('pagination.previous'),
                next: t('pagination.next'),
              }}
            />
          </>
        ) : (
          <CustomerEmptyState
            error={error}
            loading={loading}
            hasCustomers={customers.length > 0}
            onRetry={() => void directory.reload()}
            onClearFilters={clear}
            onNewCustomer={() => setDialog((current) => drawerFormDialog.form(current, null))}
          />
        )}
      </section>

      <CustomerDrawer
        customer={selected}
        invoices={panel}
        storeName={currentStore.name}
        onClose={() => setDialog(drawerFormDialog.closeDrawer)}
        onEdit={(customer) => setDialog((current) => drawerFormDialog.form(current, customer.id))}
        onCreateInvoice={(customer) => {
          setDialog(drawerFormDialog.closeDrawer);
          onCreateInvoice(customer.id);
        }}
        onOpenInvoice={openInvoice}
        onRetryInvoices={storeInvoices.reload}
        onToggleStatus={toggleStatus}
        onDelete={remove}
      />
      {form && <CustomerFormModal customer={editing} customers={customers} onClose={() => setDialog(drawerFormDialog.closeForm)} onSave={save} />}
      {toast}
    </SectionFrame>
  );
}
