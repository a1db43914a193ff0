import { FIELD, FIELD_LABEL } from '../../../../core/classic/classicPageStyles';

export type AuditAccessPolicy = 'managers_only' | 'all_users';

interface AuditAccessPolicySelectProps {
  policy: AuditAccessPolicy;
  saving: boolean;
  onChange: (policy: AuditAccessPolicy) => void;
}

export function AuditAccessPolicySelect({ policy, saving, onChange }: AuditAccessPolicySelectProps) {
  return (
    <label className={FIELD_LABEL}>
      Who can run audits
      <select aria-label="Who can run audits" className={FIELD} value={policy} disabled={saving} onChange={(event) => onChange(event.target.value as AuditAccessPolicy)}>
        <option value="managers_only">Managers and owners only</option>
        <option value="all_users">All signed-in users</option>
      </select>
    </label>
  );
}
