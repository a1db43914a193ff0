export type RepSaleStatus = 'Draft' | 'Sent' | 'Paid' | 'Overdue' | 'Cancelled';

/** One invoice attributed to a representative. */
export interface RepSale {
  id: string;
  invoiceNumber: string;
  representativeId: string;
  customerName: string;
  /** "YYYY-MM-DD" or an ISO timestamp. */
  invoiceDate: string;
  /** Unset for a status the service does not name; such a sale counts. */
  status?: RepSaleStatus;
  total: number;
  subtotal: number;
  /** Net of discount, before tax and delivery or installation fees. */
  netTotal: number;
  amountPaid: number;
  balanceDue: number;
  payments: { amount: number; paidAt: string }[];
}

/** One returned line attributed to a representative. */
export interface RepReturn {
  id: string;
  representativeId: string;
  invoiceId?: string;
  returnedAt: string;
  /** Unit price × returned quantity. */
  amount: number;
}

export interface RepActivity {
  sales: RepSale[];
  returns: RepReturn[];
}

export interface RepPerformance {
  sales: number;
  collected: number;
  returned: number;
  outstanding: number;
  invoiceCount: number;
  averageTicket: number;
  target: number;
  /** None when the target is 0. */
  attainment: number | null;
  commission: number;
  /** None when the rate changed within the period. */
  commissionRate: number | null;
  lastSaleAt: string | null;
}
