import { useState } from 'react';
import { useAuth } from '../../../../core/auth/useAuth';
import type { PageToasts } from '../../../../core/classic/PageToasts';
import { AuditAccessPolicySelect, type AuditAccessPolicy } from './AuditAccessPolicySelect';

/** The title, and for admins the access policy, which stays "managers_only" since nothing stores another. */
export function AuditPageHeader({ toasts }: { toasts: PageToasts }) {
  const { user } = useAuth();
  const [policy, setPolicy] = useState<AuditAccessPolicy>('managers_only');
  const isAdmin = user?.groups.includes('Admins') ?? false;

  const change = (next: AuditAccessPolicy) => {
    setPolicy('managers_only');
    if (next !== 'managers_only') toasts.showError('Audit access changes are not saved yet.');
  };

  return (
    <header className="flex flex-wrap items-start justify-between gap-4">
      <div>
        <h1 className="text-2xl font-bold text-primary-darkest">Inventory Audit</h1>
        <p className="text-sm text-slate-600">Count what is on the floor and compare it with what the system expects.</p>
      </div>
      {isAdmin && <AuditAccessPolicySelect policy={policy} saving={false} onChange={change} />}
    </header>
  );
}
