import type { WorkspaceInvoiceRead } from '../../invoices/index';
import type { Representative } from '../model/Representative';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';

/** The sales team and the activity its performance is computed from. */
export interface RepresentativesService {
  list(): Promise<Representative[]>;
  create(values: RepresentativeValues): Promise<Representative>;
  update(id: string, values: RepresentativeValues, rowVersion: number): Promise<Representative>;
  remove(id: string): Promise<void>;
  /** Invoices from the first day of the date's month on; taken from the workspace's invoices where the session holds a read of them. */
  listSales(from: Date, workspaceInvoices?: WorkspaceInvoiceRead): Promise<RepSale[]>;
  /** Returns at or after the date. */
  listReturns(from: Date): Promise<RepReturn[]>;
}
