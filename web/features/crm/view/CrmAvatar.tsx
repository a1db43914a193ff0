import { crmInitials } from '../format/crmInitials';
import type { CrmOwner } from '../model/crmRecords';

interface CrmAvatarProps {
  name: string;
  size?: 'sm' | 'md' | 'lg';
}

export function CrmAvatar({ name, size = 'md' }: CrmAvatarProps) {
  return (
    <span className={`crm-avatar crm-avatar-${size}`} aria-hidden="true">
      {crmInitials(name)}
    </span>
  );
}

export function CrmOwnerChip({ owner }: { owner: CrmOwner }) {
  return (
    <span className="crm-owner-chip" title={owner.name}>
      <CrmAvatar name={owner.name} size="sm" />
      <span>{owner.name}</span>
    </span>
  );
}
