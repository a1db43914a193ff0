import { useCallback, useEffect, useRef, useState } from 'react';
import type { Invoice } from '../model/Invoice';
import type { InvoiceCustomer, InvoiceCustomerDirectory } from '../model/InvoiceCustomer';
import { invoiceContactUpdates } from '../rules/invoiceContactUpdates';
import { invoiceText } from '../rules/invoiceText';
import { chosenCustomerFields, contactOfCustomer } from './customerChoice';
import type { ContactFields } from './formChanges';
import type { CustomerMode, InvoiceFormState } from './InvoiceFormState';

export interface CustomerBlockDeps {
  directory: InvoiceCustomerDirectory;
  state: InvoiceFormState;
  patch: (change: Partial<InvoiceFormState>) => void;
  clearSubmitMessage: () => void;
  /** A new invoice opened for this customer. */
  preselectId?: string;
  draft?: Invoice;
  onOpeningContact: (contact: ContactFields) => void;
}

export interface Registration {
  busy: boolean;
  error: string;
  success: string;
}

const IDLE: Registration = { busy: false, error: '', success: '' };

/** Who the invoice is for: the directory's active customers, a typed customer and its registration. */
export function useCustomerBlock({ directory, state, patch, clearSubmitMessage, preselectId, draft, onOpeningContact }: CustomerBlockDeps) {
  const [customers, setCustomers] = useState<InvoiceCustomer[]>([]);
  const [loaded, setLoaded] = useState(false);
  const [search, setSearch] = useState('');
  const [registration, setRegistration] = useState<Registration>(IDLE);
  const [refreshedFields, setRefreshedFields] = useState<string[]>([]);
  const registering = useRef(false);
  const settled = useRef(false);
  const deps = useRef({ patch, onOpeningContact, preselectId, draft });
  deps.current = { patch, onOpeningContact, preselectId, draft };

  useEffect(() => {
    let live = true;
    directory.list().then(
      (all) => {
        if (!live) return;
        setCustomers(all.filter((customer) => customer.status === 'Active'));
        setLoaded(true);
      },
      () => live && setLoaded(true),
    );
    return () => {
      live = false;
    };
  }, [directory]);

  // The preselection and the draft's refresh each run once, when the directory is in.
  useEffect(() => {
    if (!loaded || settled.current) return;
    settled.current = true;
    const { preselectId: wanted, draft: edited } = deps.current;
    if (wanted) {
      const customer = customers.find((candidate) => candidate.id === wanted);
      if (!customer) return;
      deps.current.patch(chosenCustomerFields(customer));
      deps.current.onOpeningContact(contactOfCustomer(customer));
    } else if (edited?.customerId) {
      const customer = customers.find((candidate) => candidate.id === edited.customerId);
      const updates = invoiceContactUpdates(edited, customer);
      if (updates.length === 0) return;
      deps.current.patch(Object.fromEntries(updates.map((update) => [update.field, update.to])));
      setRefreshedFields(updates.map((update) => update.label));
    }
  }, [loaded, customers]);

  const choose = (id: string) => {
    setRegistration((current) => ({ ...current, error: '', success: '' }));
    const customer = customers.find((candidate) => candidate.id === id);
    if (!customer) {
      patch({ customerId: '' });
      return;
    }
    patch(chosenCustomerFields(customer));
    clearSubmitMessage();
  };

  const setMode = (mode: CustomerMode) => {
    if (mode === 'existing') {
      setRegistration((current) => ({ ...current, error: '' }));
      patch({ customerMode: 'existing' });
      return;
    }
    setRegistration(IDLE);
    clearSubmitMessage();
    patch({ customerMode: 'new', customerId: '', customerName: '', company: '', customerEmail: '', customerPhone: '', customerAddress: '' });
  };

  const selectRegistered = useCallback(
    (customer: InvoiceCustomer, key: 'form.register.existing' | 'form.register.done') => {
      patch({ customerId: customer.id, customerMode: 'existing' });
      setRegistration({ busy: false, error: '', success: invoiceText(key, { name: customer.name }) });
    },
    [patch],
  );

  const register = async () => {
    if (registering.current) return;
    if (state.customerName.trim() === '') {
      setRegistration({ ...IDLE, error: invoiceText('form.register.nameFirst') });
      return;
    }
    const known = directory.findByEmail(customers, state.customerEmail);
    if (known) {
      selectRegistered(known, 'form.register.existing');
      return;
    }
    registering.current = true;
    setRegistration({ ...IDLE, busy: true });
    try {
      const created = await directory.create({
        name: state.customerName,
        company: state.company,
        email: state.customerEmail,
        phone: state.customerPhone,
        location: state.customerAddress,
        address: '',
        state: '',
        status: 'Active',
      });
      setCustomers((current) => [created, ...current.filter((customer) => customer.id !== created.id)]);
      selectRegistered(created, created.matchedExisting ? 'form.register.existing' : 'form.register.done');
    } catch (failure) {
      const reason = failure instanceof Error ? failure.message : '';
      setRegistration({ ...IDLE, error: reason ? invoiceText('form.register.failedWithReason', { reason }) : invoiceText('form.register.failed') });
    } finally {
      registering.current = false;
    }
  };

  return { customers, search, setSearch, choose, setMode, register, registration, refreshedFields };
}
