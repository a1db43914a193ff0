import type { ClassicPayment } from '../model/InvoiceRecord';

const stampOf = (payment: ClassicPayment) => payment.created_at || payment.paid_at || '';

/** The payment recorded last: the greatest creation time, or payment time when it has none. */
export function newestPayment(payments: ClassicPayment[] | undefined): ClassicPayment | undefined {
  return (payments ?? []).reduce<ClassicPayment | undefined>(
    (newest, payment) => (!newest || stampOf(payment) > stampOf(newest) ? payment : newest),
    undefined,
  );
}
