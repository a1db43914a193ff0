import { repStatusLabel } from '../model/repStatusLabel';

export function RepresentativeStatusBadge({ status }: { status: 'Active' | 'Inactive' }) {
  return <span className={`rep-badge rep-badge--${status.toLowerCase()}`}>{repStatusLabel(status)}</span>;
}
