import { Search, UserPlus } from 'lucide-react';
import { DANGER_BUTTON, ERROR_BOX, FOCUS_RING, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../core/classic/classicButtons';
import { FIELD, PANEL } from '../../../core/classic/classicPageStyles';
import { ConfirmDialog } from '../../../core/classic/ConfirmDialog';
import { formatDateTime } from '../../../core/dates/formatDateTime';
import { ToastList } from '../../../core/errors/ToastList';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { WORKSPACE_ROLES } from '../members/workspaceMember';
import { BackToUsers } from './BackToUsers';
import { CreateUserForm } from './CreateUserForm';
import { roleLabel } from './roleLabel';
import { useUserManagement } from './useUserManagement';

const BADGE = 'rounded-full bg-slate-100 px-2.5 py-0.5 text-xs font-semibold text-slate-700';

/** The older user-management page: the workspace's members, a user's details and role, and new users. */
export function UserManagementPage() {
  const page = useUserManagement();
  const { toasts, user } = page;
  const toastList = <ToastList toasts={toasts.toasts} onDismiss={toasts.dismiss} />;

  if (page.view === 'create')
    return (
      <div className="flex flex-col gap-4">
        {toastList}
        <CreateUserForm
          initialRole="staff"
          isProcessing={page.processing}
          setIsProcessing={page.setProcessing}
          showSuccess={toasts.showSuccess}
          onBack={() => page.backToList(false)}
          onCreated={() => page.backToList(true)}
        />
      </div>
    );

  if (page.view === 'detail') {
    const back = <BackToUsers onClick={() => page.backToList(false)} />;
    if (page.detailLoading)
      return (
        <div className="flex flex-col gap-4">
          {toastList}
          {back}
          <p className="text-sm text-slate-600">Loading user details...</p>
        </div>
      );
    if (page.notFound)
      return (
        <div className="flex flex-col gap-4">
          {toastList}
          <div className={PANEL}>
            <h2 className="text-lg font-semibold text-primary-darkest">User not found</h2>
            <p className="mt-1 text-sm text-slate-600">The user you are looking for does not exist or has been deleted.</p>
            <div className="mt-4">{back}</div>
          </div>
        </div>
      );
    if (page.detailError || !user)
      return (
        <div className="flex flex-col gap-4">
          {toastList}
          {back}
          <div role="alert" className={ERROR_BOX}>
            {page.detailError ?? 'Failed to fetch user details'}
          </div>
        </div>
      );
    const deleting = page.confirm === 'delete';
    return (
      <div className="flex flex-col gap-4">
        {toastList}
        <ConfirmDialog
          isOpen={page.confirm !== null}
          variant="danger"
          title={deleting ? 'Delete User' : 'Remove From Workspace'}
          message={
            deleting
              ? `Are you sure you want to permanently delete "${user.username}"? This action cannot be undone and removes all of their workspace memberships.`
              : `Are you sure you want to remove "${user.username}" from this workspace? Their account is not deleted.`
          }
          confirmLabel={deleting ? 'Delete' : 'Remove'}
          cancelLabel="Cancel"
          isProcessing={page.processing}
          onConfirm={() => void page.confirmAction()}
          onCancel={() => page.setConfirm(null)}
        />
        {back}
        <div className={`${PANEL} flex flex-col gap-4`}>
          <div className="flex items-start justify-between gap-3">
            <div>
              <h2 className="text-xl font-semibold text-primary-darkest">{user.display_name || user.username}</h2>
              <p className="text-sm text-slate-600">{user.email}</p>
            </div>
            {page.currentRole && <span className={BADGE}>{roleLabel(page.currentRole)}</span>}
          </div>
          <dl className="grid grid-cols-[max-content_1fr] gap-x-6 gap-y-2 text-sm">
            <dt className="font-medium text-slate-700">Username</dt>
            <dd>{user.username}</dd>
            <dt className="font-medium text-slate-700">Created</dt>
            <dd>{formatDateTime(user.created_at)}</dd>
            <dt className="font-medium text-slate-700">Workspace Role</dt>
            <dd>
              {page.activeWorkspaceId ? (
                <select
                  className={`${FIELD} max-w-xs`}
                  aria-label="Role in this workspace"
                  value={page.currentRole ?? ''}
                  disabled={page.processing}
                  onChange={(event) => event.target.value && void page.changeRole(event.target.value as WorkspaceRole)}
                >
                  {!page.currentRole && <option value="">Assign role...</option>}
                  {WORKSPACE_ROLES.map((role) => (
                    <option key={role} value={role}>
                      {roleLabel(role)}
                    </option>
                  ))}
                </select>
              ) : (
                'No active workspace resolved; role cannot be managed here.'
              )}
            </dd>
          </dl>
          <div className="flex flex-wrap gap-3">
            {page.activeWorkspaceId && page.currentRole && (
              <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING}`} disabled={page.processing} onClick={() => page.setConfirm('removeMembership')}>
                {page.processing ? 'Processing...' : 'Remove From Workspace'}
              </button>
            )}
            <button type="button" className={`${DANGER_BUTTON} ${FOCUS_RING}`} disabled={page.processing} onClick={() => page.setConfirm('delete')}>
              {page.processing ? 'Processing...' : 'Delete User'}
            </button>
          </div>
        </div>
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-5">
      {toastList}
      <header className="flex flex-wrap items-end justify-between gap-3">
        <div>
          <h1 className="text-2xl font-bold text-primary-darkest">User Management</h1>
          <p className="text-sm text-slate-600">Manage workspace members and their roles</p>
        </div>
        <button type="button" className={`${PRIMARY_BUTTON} ${FOCUS_RING}`} onClick={() => page.setView('create')}>
          <UserPlus size={16} aria-hidden="true" />
          Add New User
        </button>
      </header>
      <label className="flex max-w-md flex-col gap-1 text-sm font-medium text-slate-700">
        Search
        <span className="relative">
          <Search size={16} className="absolute left-3 top-1/2 -translate-y-1/2 text-slate-400" aria-hidden="true" />
          <input className={`${FIELD} pl-9`} placeholder="Search by user id or role..." value={page.search} onChange={(event) => page.setSearch(event.target.value)} />
        </span>
      </label>
      {page.listError && (
        <div role="alert" className={ERROR_BOX}>
          {page.listError}
        </div>
      )}
      {page.loading ? (
        <p className="text-sm text-slate-600">Loading members...</p>
      ) : page.shown.length === 0 ? (
        <p className="text-sm text-slate-600">No members found</p>
      ) : (
        <ul className="flex flex-col gap-2" aria-label="Workspace members">
          {page.shown.map((member) => (
            <li key={member.user_id}>
              <div
                role="button"
                tabIndex={0}
                className={`${PANEL} flex cursor-pointer items-center justify-between gap-3 hover:border-accent-teal ${FOCUS_RING}`}
                onClick={() => void page.openDetail(member)}
                onKeyDown={(event) => {
                  if (event.key === 'Enter' || event.key === ' ') {
                    event.preventDefault();
                    void page.openDetail(member);
                  }
                }}
              >
                <span className="font-mono text-sm text-slate-800">{member.user_id}</span>
                <span className={BADGE}>{roleLabel(member.role)}</span>
              </div>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
