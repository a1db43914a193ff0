import { Route, Routes } from 'react-router-dom';
import { LoginPage } from './login/LoginPage';
import { RequireAuth } from './RequireAuth';
import { SignedInLanding } from './SignedInLanding';

/** Paths outside the table match no route and show nothing. */
export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<LoginPage />} />
      <Route
        path="/dashboard"
        element={
          <RequireAuth>
            <SignedInLanding />
          </RequireAuth>
        }
      />
    </Routes>
  );
}
