import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';
import type { Product } from '../../inventory/index';
import type { Invoice } from '../model/Invoice';
import type { InvoiceCustomerDirectory } from '../model/InvoiceCustomer';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import { InvoiceFormDialog } from './InvoiceFormDialog';
import type { InvoiceFormService, SavedInvoiceRef } from './InvoiceFormService';
import type { FormCommand } from './InvoiceFormState';
import '../../../styles/invoiceForm.css';

export interface InvoiceFormProps {
  open: boolean;
  onClose: () => void;
  service: InvoiceFormService;
  customers: InvoiceCustomerDirectory;
  representatives?: readonly InvoiceRepresentative[];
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
