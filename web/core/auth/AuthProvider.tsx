import type { CognitoUser } from 'amazon-cognito-identity-js';
import { Suspense, useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { apiGet, apiPatch } from '../api/apiMethods';
import { setAuthTokenProvider, setRefreshProvider } from '../api/authProviders';
import { API_ENDPOINTS } from '../api/endpoints';
import { SESSION_EXPIRED_EVENT } from '../api/sessionExpiredEvent';
import { AuthContext, type AuthContextValue } from './AuthContext';
import type { AuthFailure } from './AuthFailure';
import type { AuthUser } from './AuthUser';
import { createBearerTokenProvider } from './createBearerTokenProvider';
import { createRefreshProvider } from './createRefreshProvider';
import { displayNameOf } from './displayNameOf';
import { lazySessionExpiredModal } from './lazySessionExpiredModal';
import { loginFailureMessage } from './loginFailureMessage';
import { messageOf } from './messageOf';
import { sessionTokenStore as store } from './sessionTokenStore';
import { restoredUser, sessionRefresh, storedSession, storeTokens } from './storedSession';
import { userFromIdToken } from './userFromIdToken';

// The identity provider's library is fetched on first use (imports below), so the first screen does not carry it.
const { Component: SessionExpiredModal } = lazySessionExpiredModal;

interface PendingChallenge {
  cognitoUser: CognitoUser;
  userAttributes: Record<string, string>;
  requiredAttributes: string[];
}

interface AuthProviderProps {
  children: ReactNode;
  /** What the device forgets of whoever signs out, so the next person finds none of it. */
  onSignOut?: () => void;
}

export function AuthProvider({ children, onSignOut }: AuthProviderProps) {
  const navigate = useNavigate();
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;
  const onSignOutRef = useRef(onSignOut);
  onSignOutRef.current = onSignOut;

  // A store that already knows it holds no session ends the start-up check at mount, so the first screen is the
  // sign-in page rather than the restore's splash.
  const [startupCheckNeeded] = useState(() => store.hasTokensNow() !== false);
  const [user, setUser] = useState<AuthUser | null>(null);
  const [isLoading, setIsLoading] = useState(startupCheckNeeded);
  const [isRestoring, setIsRestoring] = useState(startupCheckNeeded);
  const [error, setError] = useState<Error | null>(null);
  const [challenge, setChallenge] = useState<PendingChallenge | null>(null);
  const [pendingUsername, setPendingUsername] = useState<string | null>(null);
  const [dialogOpen, setDialogOpen] = useState(false);
  const [hasUnsavedWork, setHasUnsavedWork] = useState(false);
  const startedRef = useRef(false);
  const namedUserRef = useRef<string | null>(null);

  const expireSession = useCallback(async () => {
    await store.clearAll();
    namedUserRef.current = null;
    setUser(null);
    setDialogOpen(true);
    navigateRef.current('/');
  }, []);

  useEffect(() => {
    const needs = { store, refreshTokensOnce: sessionRefresh.refreshTokensOnce, expireSession };
    setAuthTokenProvider(createBearerTokenProvider(needs));
    setRefreshProvider(createRefreshProvider(needs));
    return () => {
      setAuthTokenProvider(undefined);
      setRefreshProvider(undefined);
    };
  }, [expireSession]);

  useEffect(() => {
    const onExpired = () => void expireSession();
    window.addEventListener(SESSION_EXPIRED_EVENT, onExpired);
    return () => window.removeEventListener(SESSION_EXPIRED_EVENT, onExpired);
  }, [expireSession]);

  useEffect(() => {
    if (startedRef.current || !startupCheckNeeded) return;
    startedRef.current = true;
    void (async () => {
      try {
        const restored = await restoredUser();
        setUser(restored);
        if (restored) {
          // A 401 here takes the client's refresh-and-repeat road and ends the session when that fails.
          await apiGet(API_ENDPOINTS.workspaces.list).catch(() => undefined);
        }
      } finally {
        setIsLoading(false);
        setIsRestoring(false);
      }
    })();
  }, [startupCheckNeeded]);

  const userId = user?.id ?? '';
  useEffect(() => {
    if (!userId || userId === namedUserRef.current) return;
    namedUserRef.current = userId;
    apiGet(API_ENDPOINTS.users.me).then(
      (answer) => {
        const name = displayNameOf(answer);
        if (name) setUser((current) => (current && current.id === userId ? { ...current, name, username: name } : current));
      },
      () => undefined,
    );
  }, [userId]);

  const login = useCallback(async (username: string, password: string) => {
    setError(null);
    setIsLoading(true);
    try {
      const { cognitoSignIn } = await import('./cognitoSignIn');
      const tokens = await cognitoSignIn(username, password);
      await storeTokens(tokens, username);
      const signedIn = userFromIdToken(tokens.idToken);
      if (signedIn) setUser(signedIn);
      else setError(new Error('Failed to parse user information from token.'));
    } catch (failure) {
      const rejection = failure as AuthFailure;
      if (rejection?.code === 'NewPasswordRequired' && rejection.cognitoUser) {
        setChallenge({
          cognitoUser: rejection.cognitoUser,
          userAttributes: rejection.userAttributes ?? {},
          requiredAttributes: rejection.requiredAttributes ?? [],
        });
        setPendingUsername(rejection.cognitoUser.getUsername() || null);
      } else {
        setError(new Error(loginFailureMessage(failure)));
      }
    } finally {
      setIsLoading(false);
    }
  }, []);

  const completeNewPassword = useCallback(
    async (newPassword: string, username: string) => {
      if (!challenge) {
        setError(new Error('No pending password challenge.'));
        return;
      }
      setError(null);
      setIsLoading(true);
      try {
        const attributes: Record<string, string> = {};
        for (const required of challenge.requiredAttributes) {
          const name = required.replace(/^userAttributes\./, '');
          const value = challenge.userAttributes[name];
          if (value !== undefined) attributes[name] = value;
        }
        const { cognitoCompleteNewPassword } = await import('./cognitoCompleteNewPassword');
        const tokens = await cognitoCompleteNewPassword(challenge.cognitoUser, newPassword, attributes);
        const challengeUsername = challenge.cognitoUser.getUsername();
        await storeTokens(tokens, challengeUsername);
        const chosen = username.trim();
        if (chosen && chosen !== pendingUsername) {
          await apiPatch(API_ENDPOINTS.users.updateMe, { username: chosen }).catch(() => undefined);
        }
        const signedIn = userFromIdToken(tokens.idToken);
        if (signedIn) setUser(signedIn);
        setChallenge(null);
        setPendingUsername(null);
      } catch (failure) {
        setError(new Error(messageOf(failure, 'Failed to set new password')));
      } finally {
        setIsLoading(false);
      }
    },
    [challenge, pendingUsername],
  );

  const requestPasswordReset = useCallback(async (username: string) => {
    setError(null);
    setIsLoading(true);
    try {
      const { cognitoForgotPassword } = await import('./cognitoForgotPassword');
      await cognitoForgotPassword(username);
    } catch (failure) {
      setError(new Error(messageOf(failure, 'Failed to request password reset')));
      throw failure;
    } finally {
      setIsLoading(false);
    }
  }, []);

  const confirmPasswordReset = useCallback(async (username: string, code: string, newPassword: string) => {
    setError(null);
    setIsLoading(true);
    try {
      const { cognitoConfirmPassword } = await import('./cognitoConfirmPassword');
      await cognitoConfirmPassword(username, code, newPassword);
    } catch (failure) {
      setError(new Error(messageOf(failure, 'Failed to reset password')));
      throw failure;
    } finally {
      setIsLoading(false);
    }
  }, []);

  const logout = useCallback(async () => {
    const stored = await storedSession();
    await store.clearAll();
    onSignOutRef.current?.();
    // Best effort, after the local sign-out: the refresh token stops working, and no one waits on the network.
    if (stored) {
      void import('./cognitoSignOut')
        .then(({ cognitoSignOut }) => cognitoSignOut(stored.username, stored.tokens))
        .catch(() => undefined);
    }
    namedUserRef.current = null;
    setUser(null);
    setError(null);
    setDialogOpen(false);
    navigateRef.current('/');
  }, []);

  const refreshTokens = useCallback(async () => {
    if ((await sessionRefresh.refreshTokensOnce()) !== 'refreshed') return;
    const idToken = await store.get('id_token');
    const fresh = idToken ? userFromIdToken(idToken) : null;
    if (!fresh) return;
    // The display name from the service stays; the token brings the groups.
    setUser((current) => (current && current.id === fresh.id ? { ...fresh, name: current.name, username: current.username } : current));
  }, []);

  const signInAgain = useCallback(async () => {
    setDialogOpen(false);
    await store.clearAll();
    setUser(null);
    navigateRef.current('/');
  }, []);

  const clearError = useCallback(() => setError(null), []);
  const handleSessionExpiration = useCallback(() => setDialogOpen(true), []);

  const value = useMemo<AuthContextValue>(
    () => ({
      user,
      isAuthenticated: user !== null,
      isLoading,
      isRestoring,
      error,
      clearError,
      newPasswordRequired: challenge !== null,
      pendingUsername,
      login,
      completeNewPassword,
      requestPasswordReset,
      confirmPasswordReset,
      logout,
      refreshTokens,
      handleSessionExpiration,
      setHasUnsavedWork,
    }),
    [user, isLoading, isRestoring, error, clearError, challenge, pendingUsername, login, completeNewPassword, requestPasswordReset, confirmPasswordReset, logout, refreshTokens, handleSessionExpiration],
  );

  return (
    <AuthContext.Provider value={value}>
      {children}
      {dialogOpen && (
        <Suspense fallback={null}>
          <SessionExpiredModal isOpen onSignInAgain={() => void signInAgain()} hasUnsavedWork={hasUnsavedWork} />
        </Suspense>
      )}
    </AuthContext.Provider>
  );
}
