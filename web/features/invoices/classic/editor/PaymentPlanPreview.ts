import type { PaymentScheduleEntry } from '../model/InvoiceRecord';

export interface PaymentPlanPreview {
  total: number;
  downPayment: number;
  financed: number;
  installmentAmount: number;
  schedule: PaymentScheduleEntry[];
  dueDate: string;
}
