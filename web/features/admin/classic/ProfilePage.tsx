import { Loader2 } from 'lucide-react';
import { useEffect, useState } from 'react';
import { apiGet } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { useAuth } from '../../../core/auth/useAuth';
import { ERROR_BOX } from '../../../core/classic/classicButtons';
import { PANEL } from '../../../core/classic/classicPageStyles';
import { roleFromGroups } from '../../../core/roles/roleFromGroups';
import { useWorkspace } from '../../../core/workspace/useWorkspace';

interface ShownProfile {
  name: string;
  email: string;
  groups: string[];
}

const CHIP = 'rounded-full bg-slate-100 px-3 py-1 text-xs font-semibold text-slate-700';

/** The older "My Profile" page: the signed-in user's name, e-mail and roles; it changes nothing. */
export function ProfilePage() {
  const { user } = useAuth();
  const { workspaces, activeWorkspaceId } = useWorkspace();
  const [profile, setProfile] = useState<ShownProfile | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    let current = true;
    setLoading(true);
    setError(null);
    if (!user) {
      setError('No authenticated user.');
      setLoading(false);
      return;
    }
    const load = async () => {
      let name = user.username || user.name || user.email;
      try {
        const me = await apiGet<{ display_name?: string | null; username?: string }>(API_ENDPOINTS.users.me);
        name = me?.display_name || me?.username || name;
      } catch {
        // Without the service's answer the sign-in token's names stand.
      }
      if (!current) return;
      setProfile({ name, email: user.email, groups: user.groups });
      setLoading(false);
    };
    void load();
    return () => {
      current = false;
    };
  }, [user]);

  const groupRole = profile ? roleFromGroups(profile.groups) : null;
  const workspaceRole = workspaces.find((workspace) => workspace.id === activeWorkspaceId)?.role;

  return (
    <div className="flex flex-col gap-5">
      <header>
        <h1 className="text-2xl font-bold text-primary-darkest">My Profile</h1>
        <p className="text-sm text-slate-600">View your account information</p>
      </header>
      {error && (
        <div role="alert" className={ERROR_BOX}>
          {error}
        </div>
      )}
      {loading && (
        <p role="status" className="flex items-center gap-2 text-sm text-slate-600">
          <Loader2 size={16} className="animate-spin" aria-hidden="true" />
          Loading profile...
        </p>
      )}
      {profile && groupRole && (
        <>
          <div className={`${PANEL} flex items-start justify-between gap-3`}>
            <div>
              <h2 className="text-xl font-semibold text-primary-darkest">{profile.name}</h2>
              <p className="text-sm text-slate-600">{profile.email}</p>
            </div>
            <span className={CHIP}>{groupRole}</span>
          </div>
          <section className={PANEL} aria-labelledby="profile-role-title">
            <h2 id="profile-role-title" className="text-lg font-semibold text-primary-darkest">
              Role
            </h2>
            <div className="mt-3 flex flex-wrap gap-2">
              <span className={CHIP}>{groupRole}</span>
              {workspaceRole && workspaceRole !== groupRole && <span className={CHIP}>workspace: {workspaceRole}</span>}
            </div>
          </section>
        </>
      )}
    </div>
  );
}
