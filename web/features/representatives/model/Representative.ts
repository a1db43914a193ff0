export interface RepresentativeTerm {
  /** "YYYY-MM-01": the first month the term applies; it holds until the next term's month. */
  effectiveMonth: string;
  monthlyTarget: number;
  commissionRate: number;
}

/** A sales representative; inactive ones keep their history but are not offered for new invoices. */
export interface Representative {
  id: string;
  name: string;
  email: string;
  phone: string;
  notes: string;
  role: string;
  status: 'Active' | 'Inactive';
  /** Percent of collected net revenue, 0 to 100. */
  commissionRate: number;
  /** Net sales target per month in dollars; 0 is no target. */
  monthlyTarget: number;
  /** Ascending by `effectiveMonth`. */
  terms: RepresentativeTerm[];
  rowVersion: number;
  createdAt: string;
  updatedAt: string;
}
