import { useState, type FormEvent } from 'react';
import { APIClientError } from '../../../core/api/APIClientError';
import { ERROR_BOX, FOCUS_RING, PRIMARY_BUTTON } from '../../../core/classic/classicButtons';
import { FIELD, FIELD_LABEL, PANEL } from '../../../core/classic/classicPageStyles';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { WORKSPACE_ROLES } from '../members/workspaceMember';
import { BackToUsers } from './BackToUsers';
import { messageOr } from './messageOr';
import { roleLabel } from './roleLabel';
import { createUser } from './usersApi';
import { validateCreateUser } from './validateCreateUser';

interface CreateUserFormProps {
  initialRole: WorkspaceRole;
  isProcessing: boolean;
  setIsProcessing: (processing: boolean) => void;
  showSuccess: (message: string) => void;
  onBack: () => void;
  onCreated: () => void;
}

export function CreateUserForm({ initialRole, isProcessing, setIsProcessing, showSuccess, onBack, onCreated }: CreateUserFormProps) {
  const [username, setUsername] = useState('');
  const [email, setEmail] = useState('');
  const [displayName, setDisplayName] = useState('');
  const [role, setRole] = useState<WorkspaceRole>(initialRole);
  const [touched, setTouched] = useState({ username: false, email: false });
  const [usernameTaken, setUsernameTaken] = useState<string | null>(null);
  const [banner, setBanner] = useState<string | null>(null);
  const check = validateCreateUser(username, email);
  const usernameMessage = usernameTaken ?? (touched.username ? check.errors.username : undefined);
  const emailMessage = touched.email ? check.errors.email : undefined;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setTouched({ username: true, email: true });
    setUsernameTaken(null);
    setBanner(null);
    if (!check.valid) return;
    setIsProcessing(true);
    try {
      await createUser({ username: username.trim(), email, role, ...(displayName.trim() ? { display_name: displayName.trim() } : {}) });
      showSuccess(`User "${username.trim()}" created successfully`);
      onCreated();
    } catch (failure) {
      if (failure instanceof APIClientError && failure.statusCode === 409) setUsernameTaken(failure.message || 'A user with these details already exists');
      else setBanner(messageOr(failure, 'Failed to create user'));
    } finally {
      setIsProcessing(false);
    }
  };

  return (
    <div className="flex flex-col gap-4">
      <BackToUsers onClick={onBack} />
      <form className={`${PANEL} flex max-w-xl flex-col gap-4`} noValidate onSubmit={(event) => void submit(event)}>
        <h2 className="text-lg font-semibold text-primary-darkest">Create New User</h2>
        {banner && (
          <div role="alert" className={ERROR_BOX}>
            {banner}
          </div>
        )}
        <label className={FIELD_LABEL}>
          Username
          <input
            className={FIELD}
            placeholder="Enter username"
            value={username}
            aria-invalid={usernameMessage ? true : undefined}
            onBlur={() => setTouched((was) => ({ ...was, username: true }))}
            onChange={(event) => {
              setUsername(event.target.value);
              setUsernameTaken(null);
            }}
          />
        </label>
        {usernameMessage && <span className="-mt-3 text-xs text-red-600">{usernameMessage}</span>}
        <label className={FIELD_LABEL}>
          Email
          <input
            className={FIELD}
            type="email"
            placeholder="Enter email address"
            value={email}
            aria-invalid={emailMessage ? true : undefined}
            onBlur={() => setTouched((was) => ({ ...was, email: true }))}
            onChange={(event) => setEmail(event.target.value)}
          />
        </label>
        {emailMessage && <span className="-mt-3 text-xs text-red-600">{emailMessage}</span>}
        <label className={FIELD_LABEL}>
          <span>
            Display Name <span className="font-normal text-slate-500">(optional)</span>
          </span>
          <input className={FIELD} placeholder="Enter display name" value={displayName} onChange={(event) => setDisplayName(event.target.value)} />
        </label>
        <label className={FIELD_LABEL}>
          Workspace Role
          <select className={FIELD} value={role} onChange={(event) => setRole(event.target.value as WorkspaceRole)}>
            {WORKSPACE_ROLES.map((option) => (
              <option key={option} value={option}>
                {roleLabel(option)}
              </option>
            ))}
          </select>
        </label>
        <button type="submit" className={`${PRIMARY_BUTTON} ${FOCUS_RING} self-start`} disabled={isProcessing || (touched.username && touched.email && !check.valid)}>
          {isProcessing ? 'Creating...' : 'Create User'}
        </button>
      </form>
    </div>
  );
}
