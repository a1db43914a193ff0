import type { ClassicInvoiceStatus } from '../model/InvoiceRecord';

const TONES: Record<ClassicInvoiceStatus, string> = {
  draft: 'bg-slate-200 text-slate-700',
  sent: 'bg-blue-100 text-blue-800',
  paid: 'bg-green-100 text-green-800',
  overdue: 'bg-red-100 text-red-800',
  cancelled: 'bg-slate-800 text-white',
};

export const STATUS_LABELS: Record<ClassicInvoiceStatus, string> = {
  draft: 'Draft',
  sent: 'Sent',
  paid: 'Paid',
  overdue: 'Overdue',
  cancelled: 'Cancelled',
};

export function StatusPill({ status, large = false }: { status: ClassicInvoiceStatus; large?: boolean }) {
  const size = large ? 'px-3 py-1 text-sm' : 'px-2.5 py-0.5 text-xs';
  return (
    <span className={`inline-flex rounded-full font-semibold ${size} ${TONES[status] ?? TONES.draft}`}>
      {STATUS_LABELS[status] ?? status}
    </span>
  );
}
