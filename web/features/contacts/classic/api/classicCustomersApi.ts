import { apiDelete, apiGet, apiPost, apiPut } from '../../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicCustomer, ClassicCustomerFields } from './ClassicCustomer';
import { classicCustomerBody } from './classicCustomerBody';

type ClassicCustomerRecord = { id: string } & Partial<Record<keyof ClassicCustomerFields, string | null>>;

const text = (value: string | null | undefined) => value ?? '';

const toClassicCustomer = (record: ClassicCustomerRecord): ClassicCustomer => ({
  id: record.id,
  name: text(record.name),
  email: text(record.email),
  phone: text(record.phone),
  address: text(record.address),
  notes: text(record.notes),
});

/** The saved customers, by part of the name; a blank search asks for all of them without `search`. */
export async function listClassicCustomers(search: string): Promise<ClassicCustomer[]> {
  const trimmed = search.trim();
  const answer = await apiGet<{ customers?: ClassicCustomerRecord[] }>(API_ENDPOINTS.customers.list, trimmed ? { search: trimmed } : undefined);
  return (answer?.customers ?? []).map(toClassicCustomer);
}

/** Creates (no id) or updates the customer; the answer is not read. */
export async function saveClassicCustomer(id: string | null, fields: ClassicCustomerFields): Promise<void> {
  const body = classicCustomerBody(fields);
  if (id) await apiPut(API_ENDPOINTS.customers.update(encodeURIComponent(id)), body);
  else await apiPost(API_ENDPOINTS.customers.create, body);
}

export async function deleteClassicCustomer(id: string): Promise<void> {
  await apiDelete(API_ENDPOINTS.customers.delete(encodeURIComponent(id)));
}
