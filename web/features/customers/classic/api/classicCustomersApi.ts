import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicContact, ClassicContactFields } from '../../../../core/classic/contacts/ClassicContact';
import { classicCustomerToWire } from './classicCustomerToWire';
import { deleteClassicContact, listClassicContacts, saveClassicContact, type ClassicContactPaths } from '../../../../core/classic/contacts/classicContactsApi';

const CUSTOMER_PATHS: ClassicContactPaths = { list: API_ENDPOINTS.customers.list, one: API_ENDPOINTS.customers.update, envelope: 'customers' };

export const listClassicCustomers = (search: string): Promise<ClassicContact[]> => listClassicContacts(CUSTOMER_PATHS, search);

export const saveClassicCustomer = (id: string | null, fields: ClassicContactFields): Promise<void> => saveClassicContact(CUSTOMER_PATHS, id, classicCustomerToWire(fields));

export const deleteClassicCustomer = (id: string): Promise<void> => deleteClassicContact(CUSTOMER_PATHS, id);
