/** A customer as the REST service sends it. */
export interface CustomerRecord {
  id: string;
  name: string | null;
  company?: string | null;
  email?: string | null;
  phone?: string | null;
  city?: string | null;
  state?: string | null;
  address?: string | null;
  status?: string | null;
  matched_existing?: boolean;
}

/** The body of a create or an update, keys in the order the service documents. */
export interface CustomerBody {
  name: string;
  company: string | null;
  status: 'ACTIVE' | 'INACTIVE';
  email: string | null;
  phone: string | null;
  city: string | null;
  state: string | null;
  address: string | null;
}
