import { deleteClassicCustomer, listClassicCustomers, saveClassicCustomer } from '../api/classicCustomersApi';
import { ClassicContactsPage } from '../../../../core/classic/contacts/ClassicContactsPage';
import type { ClassicContactPageKind } from '../../../../core/classic/contacts/ClassicContactPageKind';
import { validateClassicCustomer } from './validateClassicCustomer';

const CUSTOMERS: ClassicContactPageKind = {
  noun: 'Customer',
  subtitle: 'Manage saved customers for quick invoice creation',
  namePlaceholder: 'Customer name',
  emailPlaceholder: 'customer@example.com',
  emailRequired: true,
  addressPlaceholder: '123 Main St, Springfield',
  validate: validateClassicCustomer,
  list: listClassicCustomers,
  save: saveClassicCustomer,
  remove: deleteClassicCustomer,
};

/** The older customers page. */
export function CustomersPage() {
  return <ClassicContactsPage kind={CUSTOMERS} />;
}
