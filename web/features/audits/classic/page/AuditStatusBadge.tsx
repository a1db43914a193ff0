import { auditStatusLabel } from './auditStatusLabel';

const TINTS: Record<string, string> = {
  in_progress: 'bg-accent-teal/15 text-accent-teal',
  completed: 'bg-success/15 text-success-dark',
  cancelled: 'bg-error/15 text-error',
};

export function AuditStatusBadge({ status }: { status: string | null | undefined }) {
  const tint = (status && TINTS[status]) || 'bg-primary-medium/15 text-primary-medium';
  return <span className={`inline-flex rounded-full px-2.5 py-0.5 text-xs font-semibold ${tint}`}>{auditStatusLabel(status)}</span>;
}
