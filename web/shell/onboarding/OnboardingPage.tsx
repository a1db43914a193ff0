import { useEffect, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { useAuth } from '../../core/auth/useAuth';
import { usePreferences } from '../../core/preferences/usePreferences';
import { useWorkspace } from '../../core/workspace/useWorkspace';
import { createOnboardingService } from './createOnboardingService';
import { OnboardingWizard } from './OnboardingWizard';

/** The live flow: the wizard over the REST service, for signed-in users only. */
export function OnboardingPage() {
  const { isAuthenticated, isLoading, logout, refreshTokens } = useAuth();
  const { workspaces, loaded, reload, selectWorkspace } = useWorkspace();
  const preferences = usePreferences();
  const navigate = useNavigate();
  const { t } = useTranslation();
  // Once shown, the wizard stays mounted with its state through later reloads of the list.
  const [ready, setReady] = useState(false);

  useEffect(() => {
    if (!isLoading && !isAuthenticated) navigate('/', { replace: true });
  }, [isLoading, isAuthenticated, navigate]);

  useEffect(() => {
    if (isAuthenticated && loaded) setReady(true);
  }, [isAuthenticated, loaded]);

  // Kept while its callbacks stay the same, so its idempotency keys survive re-renders.
  const service = useMemo(
    () =>
      createOnboardingService({
        onWorkspaceCreated: async (id) => {
          // The creator is now in the owners' group; the role comes from the ID token, so a new one is fetched.
          await refreshTokens();
          await reload();
          selectWorkspace(id);
        },
      }),
    [refreshTokens, reload, selectWorkspace],
  );

  if (!ready) {
    const dark = preferences ? preferences.theme === 'dark' : document.documentElement.getAttribute('data-theme') === 'dark';
    return (
      <div className={`flex min-h-screen items-center justify-center ${dark ? 'bg-workspace-navy' : 'bg-workspace-surface'}`}>
        <span role="status" aria-busy="true" className="h-10 w-10 animate-spin rounded-full border-4 border-workspace-accent/25 border-t-workspace-accent" />
      </div>
    );
  }

  const exit =
    workspaces.length > 0
      ? { label: t('onboarding.backToDashboard'), onClick: () => navigate('/dashboard') }
      : { label: t('onboarding.signOut'), onClick: () => void logout() };

  return (
    <OnboardingWizard
      service={service}
      preview={false}
      exit={exit}
      onFinished={async () => {
        await reload();
        navigate('/dashboard');
      }}
    />
  );
}
