import type { WireMoney } from '../../invoices/index';

/** A representative as the REST service sends it. */
export interface RepresentativeRecord {
  id: string;
  name: string;
  email?: string | null;
  phone?: string | null;
  notes?: string | null;
  role: string;
  is_active: boolean;
  commission_rate: WireMoney;
  monthly_target: WireMoney;
  terms?: { effective_month: string; monthly_target: WireMoney; commission_rate: WireMoney }[] | null;
  row_version: number;
  created_at: string;
  updated_at: string;
}

/** The fields of a return record on /api/v1/returns that attribute it to a representative. */
export interface RepReturnRecord {
  id: string;
  action_type?: string | null;
  representative_id?: string | null;
  invoice_id?: string | null;
  created_at: string;
  snapshot_unit_price?: WireMoney;
  returned_quantity?: number | null;
}
