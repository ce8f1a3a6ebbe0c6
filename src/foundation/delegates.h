/*
 * Aliases of std::function, some with fixed parameter types and some templated. They make no new
 * types, so two names with the same signature are interchangeable, and an empty one throws when it
 * is called.
 */
#pragma once

#include <functional>
#include <string>

class Node;

// Short names for the common shapes of callback.

using ED_Void = std::function<void()>;
using ED_Void_I = std::function<void(int)>;
using ED_Void_B = std::function<void(bool)>;
using ED_Void_F = std::function<void(float)>;
using ED_Void_S = std::function<void(const std::string&)>;
using ED_Bool_I = std::function<bool(int)>;
using ED_Void_Go = std::function<void(Node&)>;
using ED_Void_Go_I = std::function<void(Node&, int)>;

// The argument passes as A itself: ED_1Param<std::string> takes its text by value, ED_Void_S by
// const reference.
template <class A>
using ED_1Param = std::function<void(A)>;
template <class A, class B>
using ED_2Param = std::function<void(A, B)>;
template <class A, class B, class C>
using ED_3Param = std::function<void(A, B, C)>;
template <class A, class B, class C, class D>
using ED_4Param = std::function<void(A, B, C, D)>;

// Result comes first: ED_1Param_Return<bool, int> is the same type as ED_Bool_I.
template <class Result>
using ED_0Param_Return = std::function<Result()>;
template <class Result, class A>
using ED_1Param_Return = std::function<Result(A)>;
template <class Result, class A, class B>
using ED_2Param_Return = std::function<Result(A, B)>;
template <class Result, class A, class B, class C>
using ED_3Param_Return = std::function<Result(A, B, C)>;
template <class Result, class A, class B, class C, class D>
using ED_4Param_Return = std::function<Result(A, B, C, D)>;
