import type { CustomerStatus } from '../model/Customer';
import { customerStatusLabel } from './customerStatusLabel';

export function CustomerStatusBadge({ status }: { status: CustomerStatus }) {
  return (
    <span className={`cus-badge ${status === 'Active' ? 'cus-badge--green' : 'cus-badge--slate'}`}>
      <i aria-hidden="true" />
      {customerStatusLabel(status)}
    </span>
  );
}
